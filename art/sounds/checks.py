"""Measures the finished files as the game will decode them. Each check prints its figures and
yields the faults it finds."""

from fnmatch import fnmatch

import numpy as np

import dsp
from effects import EFFECTS
from music import PIECES

SHORTEST_LOOP = 30  # seconds
LATEST_ONSET = 0.015  # seconds
LOUDNESS_TOLERANCE = 1  # LU
LARGEST_TOTAL = 6_000_000  # bytes


def check_level(name, signal, loudness, target):
    """Holds for music and effects alike: as loud as planned, and audible at once."""
    height = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    onset = np.argmax(height > height.max() * dsp.gain(-26)) / dsp.RATE
    print(f"{name:28} {len(signal) / dsp.RATE:6.2f} s  peak {dsp.decibels(height.max()):5.1f} dBFS"
          f"  {loudness:5.1f} LUFS  onset {1000 * onset:4.1f} ms")
    if abs(loudness - target) > LOUDNESS_TOLERANCE:
        yield f"{name} is at {loudness:.1f} LUFS instead of {target}"
    if onset > LATEST_ONSET:
        yield f"{name} starts with silence"


def check_seam(name, signal):
    """A click spreads into the top octave, where the music itself is faint. Differencing brings
    that octave out, and the loop point must not stand above the 5 ms around it."""
    order, reach = 6, dsp.samples(0.0025)
    edge = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), order, axis=0))
    seam = np.arange(reach - order, reach)
    ratio = edge[seam].max() / np.delete(edge, seam, axis=0).max()
    print(f"{'':28} edge at the loop point: {ratio:.2f} of the sharpest near it")
    if ratio > 1:
        yield f"{name} clicks at its loop point"


def check_piece(name, signal):
    piece = PIECES[name]
    loudness = dsp.loudness(signal)
    yield from check_level(name, signal, loudness, piece.loudness)
    if len(signal) != piece.length:
        yield f"{name} decodes to {len(signal)} samples instead of {piece.length}"
    if piece.loops:
        yield from check_seam(name, signal)
        if len(signal) < dsp.samples(SHORTEST_LOOP):
            yield f"{name} is too short for a loop"
        if dsp.lufs(dsp.block_powers(signal, 1).min()) < loudness - 12:
            yield f"{name} has a hole in it"
    elif dsp.peak(signal[-16:]) > 0.002:
        yield f"{name} ends with a click"


def check_effect(name, signal):
    yield from check_level(name, signal, dsp.burst_loudness(signal), EFFECTS[name].loudness)
    if dsp.peak(signal[[0, -1]]) > 0.002:
        yield f"{name} starts or ends with a click"


def check_headroom(signals):
    """Whatever plays together must fit on top of the music, even if all the peaks meet."""
    def highest(*patterns):
        return max(effect.volume * dsp.peak(signals[name]) for name, effect in EFFECTS.items()
                   if any(fnmatch(name, f"sfx_{pattern}.wav") for pattern in patterns))

    music = max(dsp.peak(signals[name]) for name in PIECES)
    voices = highest("nerd_*", "cheerleader_*", "quarterback_*", "teacher_*", "principal_*")
    mixes = {
        "a blow and two voices": highest("hit", "critical_hit", "ko") + 2 * voices,
        "a warning and the signal": highest("*_time") + highest("go"),
    }
    for mix, height in mixes.items():
        print(f"music with {mix}: at most {music + height:.3f} of full scale")
        if music + height >= 1:
            yield f"music with {mix} can clip"


def check_size(paths):
    total = sum(path.stat().st_size for path in paths)
    print(f"total size: {total / 1e6:.2f} MB")
    if total > LARGEST_TOTAL:
        yield "the sounds take too much space"
