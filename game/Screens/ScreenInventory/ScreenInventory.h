#pragma once

#include "game/Screens/CardScreen.h"

namespace kelvane {

/// The overlay in which items are bought and used, before a run and between its fights.
class ScreenInventory : public CardScreen {
public:
    explicit ScreenInventory(const GameContext& context);

    void willEnter() override { updateAllCellsUseButton(); }

private:
    void backButtonEvent() override;
    void didBuy(const ZQProduct& product) override;
    void useCredit(const Card& card);
    void updateCellUseButton(Card& card) const;
    void updateAllCellsUseButton();
};

} // namespace kelvane
