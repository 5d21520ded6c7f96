"""Turns pictures into pixels and writes them as PNG files."""

import io
import subprocess

import numpy as np
from PIL import Image

from palette import INK

_BLEED_PIXELS = 3


def render(picture, scale):
    """The picture as an RGBA image with `scale` pixels to the content unit."""
    size = ["--width", str(picture.width * scale), "--height", str(picture.height * scale)]
    png = subprocess.run(["rsvg-convert", *size], input=picture.document().encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def bleed(image):
    """Spreads the edge colours into the transparent pixels round them, so that filtering leaves no fringe."""
    pixels = np.array(image)
    height, width = pixels.shape[:2]
    known = pixels[..., 3] > 0
    pixels[~known] = 0
    for _ in range(_BLEED_PIXELS):
        colours = np.pad(pixels[..., :3], ((1, 1), (1, 1), (0, 0)))
        sources = np.pad(known, 1)
        for y, x in ((1, 0), (1, 2), (0, 1), (2, 1), (0, 0), (0, 2), (2, 0), (2, 2)):
            reached = sources[y:y + height, x:x + width] & ~known
            pixels[reached, :3] = colours[y:y + height, x:x + width][reached]
            known |= reached
    return Image.fromarray(pixels)


def extrude(image, margin):
    """The image with its outermost pixels repeated `margin` times on every side."""
    return Image.fromarray(np.pad(np.array(image), ((margin, margin), (margin, margin), (0, 0)), mode="edge"))


def save(image, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    opaque = image.getextrema()[3][0] == 255
    (image.convert("RGB") if opaque else image).save(file, optimize=True)


def save_indexed(image, file):
    """Saves with a palette whose clear entries are ink, so that filtering leaves no fringe on an outline."""
    indexed = image.quantize(256, Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
    colours = np.array(indexed.getpalette("RGBA"), dtype=np.uint8).reshape(-1, 4)
    colours[colours[:, 3] == 0, :3] = tuple(bytes.fromhex(INK[1:]))
    indexed.putpalette(colours.tobytes(), "RGBA")
    file.parent.mkdir(parents=True, exist_ok=True)
    indexed.save(file, optimize=True)
