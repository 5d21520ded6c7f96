"""The colours that the cast shares; each character keeps its own beside its drawing."""

import palette

WHITE = "#fffdf7"
GOLD = palette.YELLOW.base
RED = palette.RED.base
STEEL = "#c3ccd9"
BLUSH = "#ff6b6b"
MOUTH = "#6e1b33"
TONGUE = "#ff7a8a"
WATER = "#9fe3ff"
GLASS = "#d9f4ff"
