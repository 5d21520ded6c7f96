"""Push buttons: a glossy face on a thick base, which sinks when pressed."""

from palette import BLUE, BOLD, GREEN, INK, MEDIUM, ORANGE, PAPER, PINK, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW, mix
from svg import centred, clip, ellipse, gradient, group, inked, line, outline, place

from . import props, symbols
from .lettering import stamped, text
from .materials import dropped
from .symbols import box


def button(width, height, tone, *content, radius=11, lift=4, ink=MEDIUM, pressed=False):
    """A button that fills a canvas of `width` by `height`; the content is centred on its face."""
    across, down = width - 2 * ink - 2, height - 2 * ink - lift - 3
    radius = min(radius, down / 2)
    face = box(across, down, radius)
    bottom = lift / 2 - 1
    top = bottom - (1 if pressed else lift)
    body = place(0, bottom, face) + place(0, (top + bottom) / 2, face) + place(0, top, face)
    colour = mix(tone.base, tone.shade, 0.5) if pressed else tone.base
    gloss = place(
        0,
        -down * 0.23,
        box(across - 6 - radius * 0.35, down * 0.42, radius * 0.8, WHITE),
        opacity=0.08 if pressed else 0.22,
    )
    if radius == down / 2 and abs(across - down) < 8:
        gloss = ellipse(0, -down * 0.22, across * 0.37, down * 0.24, WHITE, opacity=0.08 if pressed else 0.22)
    glint = place(
        radius * 0.48 - across / 2 + 3,
        radius * 0.36 - down / 2 + 2.5,
        ellipse(0, 0, 1.8 + radius * 0.13, 1.1 + radius * 0.05, WHITE, opacity=0.9),
        turn=-38,
    )
    return centred(
        width,
        height,
        dropped(body, ink, 2),
        outline(body, ink),
        group(body, fill=mix(tone.shade, INK, 0.18)),
        place(
            0,
            top,
            clip(
                face,
                group(face, fill=tone.shade if pressed else tone.light),
                place(0, 1.6, gradient(face, colour, colour, mix(colour, tone.shade, 0.35))),
                gloss,
            ),
            "" if pressed else glint,
            *content,
        ),
    )


def both_states(name, *arguments, **options):
    return {
        f"{name}_notpressed": button(*arguments, **options),
        f"{name}_pressed": button(*arguments, pressed=True, **options),
    }


def _check_box(*content, tone=PAPER):
    return button(48, 50, tone, *content, radius=9, lift=3)


def general():
    well = inked(box(28, 26, 5), WHITE, line("M-15-12.5h30", PAPER.shade, 5), width=1.2)
    use = text("USE", 11, tracking=0.3)
    return {
        **both_states("bt_style1", 96, 46, YELLOW),
        **both_states("bt_style2", 136, 48, BLUE),
        **both_states("bt_style3", 84, 44, GREEN, radius=20),
        **both_states("bt_style10", 84, 44, STEEL, radius=20),
        **both_states("bt_style5", 98, 44, PURPLE, place(-30, 0, props.coin(10.5))),
        **both_states(
            "bt_style6",
            98,
            44,
            GREEN,
            place(-25, 0, stamped(symbols.CART), scale=0.85),
            place(15, 0, stamped(text("BUY", 14, tracking=0.4))),
        ),
        **both_states("bt_options", 52, 54, ORANGE, stamped(symbols.GEAR), radius=13),
        **both_states("bt_facebook", 52, 54, TEAL, stamped(symbols.SHARE), radius=13),
        **both_states("bt_gamecenter", 52, 54, PINK, stamped(symbols.TROPHY), radius=13),
        "bt_use_notselect": _check_box(well),
        "bt_use_pressed": _check_box(well, place(0, -1, stamped(symbols.TICK, GREEN.base), scale=1.15), tone=YELLOW),
        "bt_use_notpressed": _check_box(stamped(use), tone=GREEN),
        "bt_use_notavailable": _check_box(group(use, fill=STEEL.shade), tone=STEEL),
    }


def home():
    return {
        **both_states(
            "bt_play",
            104,
            108,
            GREEN,
            place(0, -1, stamped(symbols.PLAY, width=1.2), scale=1.85),
            radius=60,
            lift=8,
            ink=BOLD,
        ),
        **both_states(
            "bt_shop",
            84,
            80,
            BLUE,
            place(
                0,
                -11,
                props.coin_stack(-20, 12, 4),
                props.coin_stack(21, 12, 3),
                place(2, 2, props.coin(22)),
                scale=0.66,
            ),
            radius=17,
            lift=5,
            ink=2.5,
        ),
        **both_states(
            "bt_moregames",
            84,
            80,
            PURPLE,
            place(0, -11, props.game_pad()),
            place(0, 20, text("MORE", 11.5, WHITE)),
            radius=17,
            lift=5,
            ink=2.5,
        ),
    }


def pause():
    return both_states("bt_pause", 42, 42, ORANGE, stamped(symbols.PAUSE), radius=10, lift=3)


def close():
    return button(44, 44, RED, place(0, 0, stamped(symbols.CROSS), scale=1.1), radius=22, lift=2)
