"""The five who fight, by the tag that their frame names end in."""

from .cheerleader import Cheerleader
from .nerd import Nerd
from .principal import Principal
from .quarterback import Quarterback
from .teacher import Teacher

FIGHTERS = {"cheer": Cheerleader, "foot": Quarterback, "nerd": Nerd, "principal": Principal, "teacher": Teacher}
