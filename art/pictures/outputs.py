"""The two kinds of file set that the pictures end up in: sheets and loose images."""

import json
from pathlib import PurePath
from typing import Callable, NamedTuple

from PIL import Image

import packing
import raster
from svg import Picture

# File suffix and pixels to the content unit.
VARIANTS = (("", 1), ("-ipad", 2))
_FRAME_MARGIN = 2


class Sheet(NamedTuple):
    """Named frames packed into one image, with a descriptor beside it."""

    stem: str  # below assets/, as in "ScreenGame/Hud-sheet"
    draw: Callable[[], dict[str, Picture]]
    indexed: bool = False  # 256 colours: a third of the size, and enough for flat colours inked all round

    @property
    def name(self):
        return PurePath(self.stem).name.removesuffix("-sheet")

    def write(self, assets):
        frames = dict(sorted(self.draw().items()))
        for suffix, scale in VARIANTS:
            images = {name: raster.extrude(raster.bleed(raster.render(picture, scale)), _FRAME_MARGIN)
                      for name, picture in frames.items()}
            size, places = packing.pack({name: image.size for name, image in images.items()})
            sheet = Image.new("RGBA", size)
            for name, image in images.items():
                sheet.paste(image, places[name])
            save = raster.save_indexed if self.indexed else raster.save
            save(sheet, assets / f"{self.stem}{suffix}.png")
            (assets / f"{self.stem}{suffix}.json").write_text(_descriptor(frames, places, scale, size))


class Loose(NamedTuple):
    """A picture in a file of its own."""

    stem: str  # below assets/, without ".png"
    draw: Callable[[], Picture]
    variants: tuple = VARIANTS

    @property
    def name(self):
        return PurePath(self.stem).name

    def write(self, assets):
        picture = self.draw()
        for suffix, scale in self.variants:
            raster.save(raster.bleed(raster.render(picture, scale)), assets / f"{self.stem}{suffix}.png")


def _descriptor(frames, places, scale, size):
    rectangles = [{"x": places[name][0] + _FRAME_MARGIN, "y": places[name][1] + _FRAME_MARGIN,
                   "width": picture.width * scale, "height": picture.height * scale}
                  for name, picture in frames.items()]
    return json.dumps({
        "sheet": {"frames": rectangles, "sheetContentWidth": size[0], "sheetContentHeight": size[1]},
        "frameIndex": {name: number for number, name in enumerate(frames, start=1)},
    }, indent=1) + "\n"
