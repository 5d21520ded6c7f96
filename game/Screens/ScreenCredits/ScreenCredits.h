#pragma once

#include "game/Screens/MenuScreen.h"

namespace kelvane {

/// The overlay with the logos of the maker and of the sound studio.
class ScreenCredits : public MenuScreen {
public:
    explicit ScreenCredits(const GameContext& context);

private:
    void backButtonEvent() override;
};

} // namespace kelvane
