#pragma once

#include "game/Screens/ChoiceScreen.h"

namespace kelvane {

/// The first step of a run: easy, normal or hard, which has to be bought.
class ScreenPreGame : public ChoiceScreen {
public:
    explicit ScreenPreGame(const GameContext& context);

private:
    void playButtonEvent() override;
    void backButtonEvent() override;
    void setGameMode(GameMode mode);
};

} // namespace kelvane
