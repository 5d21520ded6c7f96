#!/usr/bin/python3
"""Remakes assets/Sounds from the scores and recipes, and fails if a result measures badly.

Give file names, such as sfx_hit.wav, to remake only those. All files are measured either way.
"""

import sys
from pathlib import Path

import checks
import effects
import files
import music

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
NAMES = [*music.PIECES, *effects.EFFECTS]


def make(name):
    if name in music.PIECES:
        piece = music.PIECES[name]
        files.write_mp3(OUTPUT / name, music.render(piece), piece.loops)
    else:
        files.write_wav(OUTPUT / name, effects.render(effects.EFFECTS[name]))


def find_faults():
    signals = {name: files.decode(OUTPUT / name) for name in NAMES}
    for name, signal in signals.items():
        check = checks.check_piece if name in music.PIECES else checks.check_effect
        yield from check(name, signal)
    yield from checks.check_headroom(signals)
    yield from checks.check_size(OUTPUT / name for name in NAMES)


def main(names):
    if unknown := set(names) - set(NAMES):
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or NAMES:
        make(name)
    if faults := list(find_faults()):
        sys.exit("\n".join(f"error: {fault}" for fault in faults))


if __name__ == "__main__":
    main(sys.argv[1:])
