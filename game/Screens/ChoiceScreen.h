#pragma once

#include "game/Screens/CardScreen.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvane {

/// A step before the run, in which the player ticks one of the cards and goes on with PLAY.
class ChoiceScreen : public CardScreen {
protected:
    /// What has to be bought before a card can be ticked.
    struct Lock {
        std::string_view product;
        std::string_view credit;
    };

    struct Choice {
        Card::Item item;
        bool isStored = false; ///< It starts ticked and in focus.
        std::function<void()> store;
        std::optional<Lock> lock;
    };

    using CardScreen::CardScreen;

    /// Builds all that both steps show.
    void addChoices(std::string_view header, const std::vector<Choice>& choices);
    /// Where PLAY stands: on the frame, like BACK. The cards fit between the two rows, so that no
    /// button covers a card, however many show on a wide screen.
    [[nodiscard]] double bottomRowY() const { return screen().screenBottom - 25; }
    [[nodiscard]] std::unique_ptr<Card> newTableViewItem(const Card::Item& item) override;
    virtual void playButtonEvent() = 0;

private:
    [[nodiscard]] Card::Item itemFor(const Choice& choice);
    void onReleaseCheckbox(Card& card, const std::function<void()>& store);
    void unselectAllCells();
};

} // namespace kelvane
