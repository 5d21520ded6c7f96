"""Synthesised blows, props and cartoon noises, the layers that effects are made of."""

import numpy as np

from dsp import (band_pass, clock, contour, decay, fade_out, layer, noise, phase, saturate,
                 shaped_noise, with_room, wobble)


def burst(seconds, low, high, seed=0):
    return band_pass(noise(seconds, seed), low, high) * decay(seconds)


def thump(seconds, start, end):
    """A falling drum tone, overdriven so that small speakers carry it."""
    pitch = end + (start - end) * np.exp(-8 * clock(seconds) / seconds)
    return saturate(np.sin(phase(pitch)) * decay(seconds), 3)


def struck(seconds, pitch, partials):
    """A ringing body whose higher partials die first, with the tick of the strike."""
    modes = [(0, 0.75 ** n, np.sin(2 * np.pi * pitch * ratio * clock(length)) * decay(length))
             for n, ratio in enumerate(partials) for length in [seconds / ratio ** 0.5]]
    return layer(*modes, (0, 0.7, burst(0.012, 1500, 9000)))


def wood(seconds, pitch):
    return struck(seconds, pitch, (1, 1.58, 2.57, 4.1))


def metal(seconds, pitch):
    return struck(seconds, pitch, (1, 1.006, 2.32, 2.76, 4.07, 5.4, 6.8))


def whoosh(seconds, *centres):
    centre = contour(seconds, *centres)
    air = shaped_noise(seconds, lambda hertz, i: np.exp(-2.5 * np.log2((hertz + 1) / centre[i]) ** 2))
    return air * contour(seconds, 0.15, 1, 0.7, 0.25, 0)


def scatter(seconds, count, grain, seed=0):
    """grain(random number) sprinkled over time, thinning out: debris, paper, tinsel."""
    draws = np.random.RandomState(seed).uniform(size=(count, 2))
    return layer(*[(seconds * when ** 1.5, 1 - 0.85 * when, grain(kind)) for when, kind in draws])


def punch(weight):
    """A slap, a crunch and a body blow; a weight of 1 is an ordinary hit."""
    crunch = scatter(0.06 * weight, 12, lambda x: burst(0.025, 700 + 1500 * x, 5000, int(99 * x)))
    return saturate(layer((0, 1, burst(0.07, 1200, 7000)),
                          (0, 1.1, burst(0.2 * weight, 250, 1500, seed=1)),
                          (0, 0.55, thump(0.22 * weight, 290, 75 / weight ** 0.5)),
                          (0.008, 0.6, crunch)), 2.5)


def body_fall(pitch):
    return layer((0, 1, thump(0.22, 2.5 * pitch, pitch)), (0, 0.9, burst(0.15, 150, 1300)),
                 (0.14, 0.4, thump(0.14, 2.2 * pitch, pitch)), (0.14, 0.3, burst(0.1, 150, 1000)))


def whistle(seconds, *pitches, trill=0.0):
    """A slide whistle; with a trill, the pea of a referee's."""
    rattle = trill * np.sin(2 * np.pi * 38 * clock(seconds))
    pitch = contour(seconds, *pitches) * (1 + 0.05 * rattle + 0.004 * wobble(seconds, 60))
    tone = sum(height * np.sin(n * phase(pitch)) for n, height in ((1, 1), (2, 0.15), (3, 0.1)))
    air = shaped_noise(seconds, lambda hertz, i: np.exp(-12 * np.log2((hertz + 1) / pitch[i]) ** 2))
    return fade_out((tone + 0.15 * air / air.std()) * (1 + 0.6 * rattle), seconds / 4)


def spring(seconds, pitch):
    t = clock(seconds)
    turn = phase(pitch * (1 + 0.7 * t / seconds + 0.2 * np.sin(2 * np.pi * 17 * t)))
    return np.sin(turn + 2.2 * np.sin(2 * turn) * decay(seconds)) * decay(seconds) ** 0.6


def squeak(seconds, *pitches):
    """A shoe on a polished floor, or chalk on a board."""
    turn = phase(contour(seconds, *pitches) * (1 + 0.035 * wobble(seconds, 400)))
    return np.sin(turn + 0.9 * np.sin(turn)) * contour(seconds, 0.3, 1, 0.6, 0)


def book_slam():
    return layer((0, 1, burst(0.09, 300, 2400)), (0, 0.7, wood(0.1, 190)))


def pages(seconds):
    return scatter(seconds, int(28 * seconds), lambda x: whoosh(0.05, 1800 + 2000 * x, 5000))


def pom_poms(seconds):
    return scatter(seconds, int(300 * seconds), lambda x: burst(0.02, 3500 + 4000 * x, 11000, int(999 * x)))


def pads():
    return layer((0, 1, wood(0.09, 520)), (0.025, 0.8, wood(0.08, 780)), (0.06, 0.5, wood(0.08, 610)),
                 (0, 0.7, burst(0.1, 400, 3000)))


def ruler_crack():
    return layer((0, 1, burst(0.04, 2000, 9000)), (0, 0.8, wood(0.07, 1350)))


def ruler_twang(seconds):
    """A ruler rattling on the edge of a desk as it is drawn in."""
    turns = phase(contour(seconds, 30, 42, 70)) / (2 * np.pi)
    slaps = np.flatnonzero(np.diff(np.floor(turns), prepend=-1))
    times, heights = clock(seconds), contour(seconds, 1, 0.5, 0.25, 0.05)
    return layer(*[(times[i], heights[i], wood(0.04, 330 + 300 * times[i])) for i in slaps])


def megaphone(signal):
    horn = band_pass(saturate(band_pass(signal, 500, 3000), 5), 450, 3600)
    return with_room(layer((0, 1, horn), (0.004, 0.35, horn), (0.09, 0.2, horn)), 0.15, 0.3)


def feedback(seconds, *pitches):
    return saturate(np.sin(phase(contour(seconds, *pitches))) * contour(seconds, 0.1, 1, 0.4, 0), 2)
