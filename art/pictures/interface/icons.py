"""The pictures on the cards, the power-up lamps and the achievement badges."""

from palette import BLUE, BOARD, CHALK, GREEN, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW, mix
from svg import centred, circle, clip, element, filtered, inked, path, place, shaded

from . import buttons, materials, props, symbols
from .lettering import stamped, text
from .symbols import box, rays


def _halo(radius, tone):
    disc = circle(0, 0, radius)
    return clip(disc, circle(0, 0, radius, mix(tone.light, PAPER.base, 0.35)), rays(radius * 1.2, WHITE, opacity=0.4))


def _offer(tone, *parts):
    return centred(132, 108, _halo(52, tone), *parts)


def _mode(tone, stars, mascot):
    rating = "".join(
        place(24 * (i - 1), 50 - 3 * abs(i - 1), props.gold_star(12, YELLOW if i < stars else STEEL)) for i in range(3)
    )
    return centred(140, 128, place(0, -6, _halo(56, tone), place(0, -2, mascot, scale=1.05)), rating)


def modes():
    return {
        "icon_mode_easy": _mode(YELLOW, 1, props.happy_apple()),
        "icon_mode_normal": _mode(TEAL, 2, props.stern_book()),
        "icon_mode_hard": _mode(PURPLE, 3, props.scholar_skull()),
    }


def items():
    return {
        "icon_item_coffee": _offer(ORANGE, place(0, 2, props.coffee())),
        "icon_item_energy_drink": _offer(GREEN, props.energy_drink()),
        "icon_item_band-aid": _offer(BLUE, props.plasters(), props.twinkles((-46, 0, 7), (46, -4, 6))),
        "icon_item_first_aid": _offer(TEAL, props.first_aid_kit(), props.twinkles((42, -40, 8))),
    }


def shop():
    stack, coin = props.coin_stack, props.coin
    return {
        "icon_noads": _offer(BLUE, props.no_adverts()),
        "icon_coin": _offer(
            TEAL, stack(-16, 25, 5), place(14, 12, coin(25), turn=10), props.twinkles((24, -28, 9), (-30, -27, 6))
        ),
        "icon_coin_2": _offer(
            BLUE,
            stack(0, 18, 8),
            stack(-33, 27, 6),
            stack(33, 27, 5),
            stack(-20, 39, 2),
            place(13, 26, coin(21), turn=-10),
            props.twinkles((37, -30, 9), (-36, -35, 7)),
        ),
        "icon_coin_bag": _offer(
            PURPLE,
            stack(43, 30, 5),
            place(0, -1, props.coin_bag(), scale=1.08),
            stack(-42, 38, 3),
            place(36, 36, coin(14), turn=14),
            props.twinkles((42, -30, 9), (-42, -18, 8)),
        ),
    }


def power_up_lamps():
    """Each power-up lit in colour, and as a dull ghost of itself."""
    grey = element("feColorMatrix", type="saturate", values=0)
    disc = circle(0, 0, 22)
    frames = {}
    for name, prop in (
        ("coffee_mug", place(-1, 1, props.coffee(), scale=0.44)),
        ("energy_drink", place(0, 0, props.energy_drink(), scale=0.46)),
    ):
        frames[f"icon_{name}_on"] = centred(
            56, 56, inked(disc, ORANGE.base, rays(30, YELLOW.base)), prop, props.twinkles((19, -18, 6))
        )
        frames[f"icon_{name}_off"] = centred(
            56,
            56,
            circle(
                0, 0, 23, BOARD.shade, stroke=CHALK, stroke_width=1.3, stroke_opacity=0.55, stroke_dasharray="5 4.030"
            ),
            filtered(grey, place(0, 0, prop, scale=0.85), opacity=0.45),
        )
    return frames


def _badge(tone, *emblem):
    return centred(
        64,
        64,
        shaded(circle(0, 0, 29), YELLOW, depth=(1, 2)),
        inked(circle(0, 0, 24), tone.base, rays(30, tone.light, opacity=0.4), width=1.2),
        *emblem,
    )


def _emblem(shape, tone):
    return place(0, 0, shaded(shape, tone, width=1.5, depth=(1.5, 2)), scale=1.3)


def achievements():
    star_places = {1: [(0, 0, 19)], 2: [(-10, -5, 13), (10, 6, 13)], 3: [(0, -11, 11), (-12, 8, 11), (12, 8, 11)]}
    tick = stamped(symbols.TICK, GREEN.base)
    slip = box(290, 62, 5)
    return {
        "bg_cell_achiev": centred(300, 74, materials.dropped(slip), shaded(slip, PAPER, materials.ruled(300, -14, 30))),
        "bg_cell_achiev_display": centred(
            300, 74, materials.plank(290, 62), inked(box(276, 46, 4), BOARD.base, width=1.3)
        ),
        **buttons.both_states("bt_unlock", 104, 44, ORANGE, stamped(text("UNLOCK", 13, tracking=0.4))),
        "checked": centred(40, 36, place(-1, 0, tick)),
        "icon_cookie": _badge(TEAL, props.cookie()),
        **{
            f"icon_difficulty_{count}": _badge(
                tone, *(place(x, y, props.gold_star(size)) for x, y, size in star_places[count])
            )
            for count, tone in ((1, GREEN), (2, BLUE), (3, RED))
        },
        "icon_fever": _badge(
            NAVY, _emblem(symbols.FLAME, ORANGE), place(0, 8, symbols.FLAME, fill=YELLOW.base, scale=0.6)
        ),
        "icon_hint": _badge(BLUE, props.light_bulb()),
        "icon_life": _badge(PINK, _emblem(symbols.HEART, RED), props.shine("M-13-6Q-12-11-7-11", 2.4)),
        "icon_lvl": _badge(
            GREEN, stamped(path("M0-19L16-2H7V5H-7V-2H-16Z")), place(0, 13, stamped(text("LVL", 10), YELLOW.base))
        ),
        "icon_special": _badge(PURPLE, _emblem(symbols.BOLT, YELLOW)),
        "objectives_complete": centred(
            222,
            46,
            place(-111, -23, materials.header().body),
            place(0, -2, stamped(text("ALL DONE!", 15, tracking=0.6))),
        ),
    }
