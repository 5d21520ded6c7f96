"""The fight's meters and hints, and the masks through which the meters' fills show."""

from palette import BLUE, GREEN, INK, NAVY, ORANGE, RED, STEEL, WHITE, YELLOW, mix
from svg import Picture, centred, clip, gradient, group, inked, line, outline, path, place, rect, shaded

from . import buttons, materials, props
from .lettering import stamped, text
from .masks import HIDDEN, mask
from .symbols import box

# The life bar's fill ends at -53.5 when empty and at 77.5 when full.
_LIFE_WINDOW = path("M-53.5-7H77.5V1Q77.5 10 68 10H-53.5Z")
_ARROW = path("M-150 0L-108-27V-16H150L138 0L150 16H-108V27Z")


def _life_bar():
    case = path("M-80-11H78Q82-11 82-7V2Q82 14 69 14H-80Z")
    return centred(
        176,
        32,
        shaded(case, STEEL._replace(base=WHITE, shade=STEEL.base), depth=(0, 1.6)),
        inked(_LIFE_WINDOW, mix(RED.shade, INK, 0.6), rect(-60, -7, 140, 4, INK, opacity=0.6), width=1.5),
    )


def life_mask():
    """Greys let a little of the dark well through, which shades the flat fill."""
    notches = "".join(line(f"M{-53.5 + 13.1 * i + 2:.1f}-8l-4 20", "#b4b4b4", 0.9) for i in range(1, 10))
    return mask(176, 32, clip(_LIFE_WINDOW, box(176, 32, fill=WHITE), rect(-88, 5, 176, 6, "#d4d4d4"), notches))


def _power_bar():
    """The marker runs from y 80 (nothing) to -80 (full power); above -40 it earns the bonus."""
    tube = path("M-14-78Q-14-85-7-85H7Q14-85 14-78L10 79Q10 85 4 85H-4Q-10 85-10 79Z")
    well = path("M-10.5-77Q-10.5-81.5-6-81.5H6Q10.5-81.5 10.5-77L6.7 78Q6.7 81.5 3 81.5H-3Q-6.7 81.5-6.7 78Z")
    steps = "".join(line(f"M-12 {y}h24", INK, 0.9, opacity=0.45) for y in range(-28, 80, 12))
    stars = "".join(place(0, y, props.gold_star(size)) for y, size in ((-69, 8.5), (-52, 6.5)))
    return centred(
        34,
        176,
        shaded(tube, STEEL._replace(base=WHITE, shade=STEEL.base), width=2.4, depth=(1.5, 1)),
        inked(
            well,
            RED.base,
            gradient(rect(-12, -40, 24, 124), ORANGE.base, YELLOW.base, GREEN.base, BLUE.base),
            steps,
            line("M-7.5-76L-4 76", WHITE, 2, opacity=0.45),
            line("M-12-40h24", INK, 2),
            width=1.2,
        ),
        stars,
    )


def _marker():
    pointer = shaded(path("M-23-8H-18L-8 0L-18 8H-23Z"), YELLOW, line("M-21-6H-18", WHITE, 1.5), depth=(0, 2.5))
    return centred(52, 22, inked(box(30, 3), WHITE, width=1.8), pointer, place(0, 0, pointer, flip=True))


def _swipe_word(direction):
    return place(-6 * direction, 0, text("SWIPE", 17, tracking=2, slant=10))


def _arrow(direction):
    return place(0, 0, _ARROW, flip=direction > 0)


def _reaction_bar(direction):
    """An arrow to the left (-1) or to the right (1)."""
    arrow = _arrow(direction)
    return centred(
        320,
        76,
        materials.dropped(arrow, 6, 2),
        outline(arrow, 6),
        outline(arrow, 3.8, WHITE),
        outline(arrow, 1.4),
        group(arrow, fill=mix(NAVY.shade, INK, 0.3)),
        stamped(_swipe_word(direction), drop=0),
    )


def reaction_mask(direction):
    chevrons = "".join(path(f"M{x} 0l12-16h12l-12 16l12 16h-12Z", "#bdbdbd") for x in (-108, -82, 58, 84, 110))
    window = clip(_ARROW, box(320, 76, fill=WHITE), path("M-150 0L-108 21V10H150V30H-150Z", "#c8c8c8"), chevrons)
    return mask(320, 76, place(0, 0, window, flip=direction > 0), outline(_swipe_word(direction), 1.5, HIDDEN))


def _tap():
    bubble = path("M-17-19H17Q25-19 25-11V2Q25 10 17 10H8L0 20L-8 10H-17Q-25 10-25 2V-11Q-25-19-17-19Z")
    return centred(
        58,
        48,
        shaded(bubble, RED, line("M-19-16H12", RED.light, 2), width=2.2, depth=(0, 2.5)),
        place(0, -5, stamped(text("TAP!", 13))),
    )


def frames():
    return {
        "back_delaybar_atk": _reaction_bar(-1),
        "back_delaybar_def": _reaction_bar(1),
        "bg_delay_bar": centred(312, 36, inked(box(306, 30, 15), WHITE), inked(box(300, 24, 12), NAVY.shade, width=1)),
        "bg_life_bar": _life_bar(),
        "bg_power_bar": _power_bar(),
        "border_top_hud": Picture(117, 16, materials.rail(117, 16)),
        **buttons.pause(),
        "hand": centred(60, 74, props.pointing_hand()),
        "marker_power_bar": _marker(),
        "tap": _tap(),
    }
