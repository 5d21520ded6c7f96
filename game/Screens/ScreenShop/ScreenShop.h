#pragma once

#include "game/Screens/CardScreen.h"

namespace kelvane {

/// The overlay of what only the store sells: the removal of the ads, and coins.
class ScreenShop : public CardScreen {
public:
    explicit ScreenShop(const GameContext& context);

private:
    void backButtonEvent() override;
};

} // namespace kelvane
