#pragma once

#include "game/Screens/MenuScreen.h"

namespace kelvane {

/// The title screen, the hub of the menus. The back key quits the game from here, and only from here.
class ScreenHome : public MenuScreen {
public:
    explicit ScreenHome(const GameContext& context);

    void enter() override;
    void exit() override;

private:
    void claimBackKey() override;
    void releaseBackKey() override;

    void playButtonEvent();
    void shopButtonEvent();
    void moreGamesButtonEvent();
    void settingsButtonEvent();
    void facebookButtonEvent();
};

} // namespace kelvane
