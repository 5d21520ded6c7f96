"""The colours and line weights that every picture shares."""

from typing import NamedTuple

INK = "#23182b"
WHITE = "#ffffff"
CHALK = "#f4f7ec"

# Outline weights, in content units.
BOLD = 3.0
MEDIUM = 2.0
FINE = 1.5


class Tone(NamedTuple):
    """A flat colour with its shadow and its highlight."""

    base: str
    shade: str
    light: str


RED = Tone("#e8403a", "#ac2233", "#ff8068")
ORANGE = Tone("#ff9124", "#d65a1a", "#ffc160")
YELLOW = Tone("#ffd230", "#ee9b1c", "#fff29a")
GREEN = Tone("#5cc23a", "#2e8b38", "#a8ea62")
TEAL = Tone("#27b5ac", "#187f88", "#7ce2d0")
BLUE = Tone("#2f8fe8", "#2159b4", "#80ceff")
NAVY = Tone("#33457e", "#252d58", "#5569aa")
PURPLE = Tone("#9157d8", "#6336a6", "#c497f6")
PINK = Tone("#ff74a6", "#d2427e", "#ffb4cf")
WOOD = Tone("#c8843f", "#94542a", "#e8b06a")
BROWN = Tone("#7c4a2c", "#53301f", "#a56c40")
STEEL = Tone("#aab4c6", "#767f9c", "#e2e8f2")
PAPER = Tone("#fdf6e0", "#e6d5b0", "#ffffff")
BOARD = Tone("#28493f", "#1c352f", "#3d6456")
SKIN = Tone("#ffcb9e", "#e89c72", "#ffe4c6")


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()
