"""Every picture but the fighters: frames, buttons, meters, cues, icons, logos, the corridor and the masks."""

from functools import partial

import fighters
from outputs import VARIANTS, Loose, Sheet
from palette import WHITE
from svg import Picture, rect

from . import buttons, corridor, cues, hud, icons, logos, masks, materials

_FILL = {"0-fill": Picture(1, 1, rect(0, 0, 1, 1, WHITE))}


def _general():
    return {
        **_FILL,
        **materials.screen_frame(),
        **materials.box_frame(),
        **buttons.general(),
        "bg": materials.blackboard(),
        "header_bg": materials.header(),
        "holder_bg_amount": materials.amount_plate(),
        "holder_bg_coins": materials.coin_plate(),
        "holder_bg_highscore": materials.high_score_plate(),
    }


def _hud():
    return {**_FILL, **hud.frames(), **{f"thumb_{tag}": fighters.hud_thumb(tag) for tag in fighters.FIGHTERS}}


def _game_over():
    return {
        **icons.power_up_lamps(),
        **{f"thumb_endgame_{name}": fighters.endgame_portrait(name) for name in fighters.ENDGAME_NAMES},
        "bg_life_bar_endgame": materials.life_panel(),
        "paper_nextenemy": materials.next_opponent_note(),
    }


OUTPUTS = [
    Sheet("General/General-sheet", _general),
    Sheet("ScreenAchievements/Achievements-sheet", icons.achievements),
    Sheet("ScreenCredits/Credits-sheet", logos.studios),
    Sheet("ScreenGame/Game-sheet", lambda: {**_FILL, **cues.knock_out()}),
    Sheet("ScreenGame/Hud-sheet", _hud),
    Sheet("ScreenGame/WarningAtk-sheet", cues.attack),
    Sheet("ScreenGame/WarningCounter-sheet", cues.counter),
    Sheet("ScreenGame/WarningDef-sheet", cues.defence),
    Sheet("ScreenGameOver/GameOver-sheet", _game_over),
    Sheet("ScreenHome/Home-sheet", lambda: {**buttons.home(), "game_title": logos.title()}),
    Sheet("ScreenInventory/Inventory-sheet", icons.items),
    Sheet("ScreenPreGame/PreGame-sheet", icons.modes),
    Sheet("ScreenShop/Shop-sheet", icons.shop),
    Loose("General/card_paper", materials.card),
    Loose("General/mask_loading_bar", masks.loading_bar),
    Loose("General/mask_settings", masks.settings),
    # Stretched to cover the widest screens, where it needs more pixels than any sheet.
    Loose("ScreenGame/bg", corridor.corridor, variants=(*VARIANTS, ("-ipadhd", 4))),
    Loose("ScreenGame/mask_attack_bar", partial(hud.reaction_mask, -1)),
    Loose("ScreenGame/mask_defense_bar", partial(hud.reaction_mask, 1)),
    Loose("ScreenGame/mask_hit", masks.critical_slash),
    Loose("ScreenGame/mask_life_bar", hud.life_mask),
    Loose("ScreenGame/mask_status_bar", masks.status_bar),
    Loose("ScreenGameOver/mask_game_over", masks.results),
    Loose("../zqlibrary/ZQAssets/ZQClose_button", buttons.close),
    Loose("icon", logos.window_icon, variants=(("", 2),)),
]
