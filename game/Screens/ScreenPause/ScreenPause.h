#pragma once

#include "game/Screens/MenuScreen.h"

namespace kelvane {

/// The overlay of a paused fight. It answers with a notification, and leaves the rest to the fight.
class ScreenPause : public MenuScreen {
public:
    explicit ScreenPause(const GameContext& context);

private:
    void backButtonEvent() override { resumeButtonEvent(); }
    void resumeButtonEvent();
    void exitButtonEvent();
};

} // namespace kelvane
