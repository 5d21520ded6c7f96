"""The cast: each fighter's poses from the front and from behind, and everybody's portraits.

A character (nerd.py and its neighbours) draws its head, torso, limbs and prop on the jointed body
of rig.py, with the shading pen of pen.py. staging.py turns a pose into a frame.
"""

from functools import partial

from outputs import Sheet

from .cast import FIGHTERS
from .portraits import ENDGAME_NAMES, bust, endgame_portrait, hud_thumb, status_portrait
from .staging import frame

__all__ = ["ENDGAME_NAMES", "FIGHTERS", "OUTPUTS", "bust", "endgame_portrait", "hud_thumb"]

_SHEET_NAMES = {"cheer": "Cheerleader", "foot": "Footballer", "nerd": "Nerd", "principal": "Principal",
                "teacher": "Teacher"}


def _poses(tag, back):
    return {f"{pose}{2 if back else 1}_{tag}": frame(FIGHTERS[tag], pose, back) for pose in FIGHTERS[tag].poses}


OUTPUTS = [
    Sheet("ScreenGame/CharacterThumb", lambda: {f"idle1_{tag}": status_portrait(tag) for tag in FIGHTERS}),
    *(Sheet(f"ScreenGame/{name}{'Back' if back else ''}-sheet", partial(_poses, tag, back), indexed=True)
      for tag, name in _SHEET_NAMES.items() for back in (False, True)),
]
