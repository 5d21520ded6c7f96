/*
 * Describes the three game modes as choices for the base screen to show, and stores the chosen one
 * in the settings. Going forward leads to character selection, going back to the title screen.
 */
#include "game/Screens/ScreenPreGame/ScreenPreGame.h"

#include "game/Choices.h"
#include "game/Sheets.h"

namespace kelvane {

ScreenPreGame::ScreenPreGame(const GameContext& context) : ChoiceScreen{context}
{
    // Without a fourth argument a card has no lock, as with easy and normal.
    const auto card = [this](GameMode mode, const char* title, const char* icon,
                             std::optional<Lock> lock = {}) {
        return Choice{.item = newItem(title, kPreGameSheet.frame(icon), {0, -8}),
                      .isStored = mode == storedGameMode(zq().settings),
                      .store = [this, mode] { setGameMode(mode); },
                      .lock = lock};
    };
    const std::vector choices{
        card(kGameModeEasy, "EASY MODE", "icon_mode_easy"),
        card(kGameModeNormal, "NORMAL MODE", "icon_mode_normal"),
        card(kGameModeHard, "HARD MODE", "icon_mode_hard", Lock{kProductUnlockHardMode, kCreditHardMode}),
    };
    addChoices("GAME MODES", choices);
}

void ScreenPreGame::playButtonEvent()
{
    playClick();
    scenes().gotoScene(characterSelectionScreenModule);
}

void ScreenPreGame::backButtonEvent()
{
    playClick();
    scenes().gotoScene(homeScreenModule, crossFade(400ms));
}

void ScreenPreGame::setGameMode(GameMode mode)
{
    setCurrentGameMode(zq().settings, mode);
}

} // namespace kelvane
