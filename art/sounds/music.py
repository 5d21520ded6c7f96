"""Plays ABC scores on General MIDI instruments and mixes them.

Each voice of a score is rendered alone and placed by the comment under its V: line,
`% mix: level=<LU against the other voices> pan=<-1 to 1> reverb=<amount>`.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import dsp

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
CEILING = 0.22
HALL_SECONDS = 1.4

# The letters that a voice on MIDI channel 10 writes its drums with.
DRUMS = {
    "F": 36,  # kick
    "c": 38,  # snare
    "E": 37,  # side stick
    "B": 39,  # clap
    "A": 43,  # floor tom
    "d": 47,  # middle tom
    "e": 50,  # high tom
    "g": 42,  # closed hi-hat
    "a": 46,  # open hi-hat
    "b": 49,  # crash
    "G": 51,  # ride
    "f": 54,  # tambourine
    "D": 76,  # high wood block
    "C": 77,  # low wood block
}


@dataclass(frozen=True)
class Piece:
    score: str
    bars: int
    loudness: float
    loops: bool = True

    @property
    def text(self):
        return (SCORES / f"{self.score}.abc").read_text()

    @property
    def length(self):
        """In samples. Every score is in common time."""
        tempo = int(re.search(r"^Q:1/4=(\d+)", self.text, re.MULTILINE)[1])
        return dsp.samples(self.bars * 4 * 60 / tempo)


PIECES = {
    "bgm_menu.mp3": Piece("menu", bars=32, loudness=-22.5),
    "bgm_story.mp3": Piece("story", bars=24, loudness=-23.5),
    "bgm_game_intro.mp3": Piece("game_intro", bars=4, loudness=-23, loops=False),
    "bgm_game_loop.mp3": Piece("game_loop", bars=32, loudness=-23),
}


def perform(abc):
    """Renders one voice in dry stereo, with two more bars for its last notes to ring out."""
    drum_map = "".join(f"%%MIDI drummap {letter} {key}\n" for letter, key in DRUMS.items())
    abc = abc.replace("%%MIDI channel 10\n", "%%MIDI channel 10\n" + drum_map) + "Z2 |\n"
    abc = abc.replace("%%MIDI", "%%MIDI chordattack 0\n%%MIDI", 1)  # chords are struck, not strummed
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        score.write_text(abc)
        log = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True,
                             text=True).stdout
        if "Error" in log or "Warning" in log:
            raise ValueError(f"{log}\nin this voice:\n{abc}")
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-O", "float", "-T", "raw",
                        "-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def phrase(program, notes, tempo=150):
    """A mono phrase of ABC sixteenths on one instrument, for use in an effect."""
    header = f"X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n"
    signal = perform(f"{header}!fff!{notes} |\n").mean(axis=1)
    audible = np.flatnonzero(np.abs(signal) > dsp.peak(signal) * dsp.gain(-50))
    return signal[audible[0]:audible[-1]]


def render(piece):
    header, *voices = re.split(r"^V:\d+\n", piece.text, flags=re.MULTILINE)
    mix = np.zeros((2 * piece.length + dsp.samples(HALL_SECONDS), 2))
    send = np.zeros(len(mix))
    for voice in voices:
        level, pan, reverb = map(float,
                                 re.match(r"% mix: level=(\S+) pan=(\S+) reverb=(\S+)", voice).groups())
        stem = perform(header + voice)[:len(mix)]
        stem *= dsp.gain(level - dsp.loudness(stem))
        mix[:len(stem)] += stem * np.sqrt([1 - pan, 1 + pan])
        send[:len(stem)] += reverb * stem.mean(axis=1)
    for side in range(2):
        mix[:, side] += dsp.reverberation(send, HALL_SECONDS, seed=side)[:len(mix)]
    mix = dsp.high_pass(mix, 35)
    body, tail = mix[:piece.length], mix[piece.length:2 * piece.length]
    body = body + tail if piece.loops else dsp.fade_out(body, 0.08)
    return dsp.master(body, dsp.loudness, piece.loudness, CEILING)
