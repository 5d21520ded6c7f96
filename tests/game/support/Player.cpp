/*
 * Carries out menu actions as taps and drags on the harness, and lets enough time pass after them
 * for scenes and lists to settle. Steps that cannot succeed throw through engine::require with a
 * message, so a test stops where the player got stuck. The longer routes are built from choose(),
 * and the card helpers from browseTo().
 */
#include "tests/game/support/Player.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace test {

using kelvane::Card;

void Player::choose(std::string_view textOrId)
{
    app.tap(textOrId);
    app.finishSceneChange();
}

void Player::goBack()
{
    app.pressBack();
    app.finishSceneChange();
}

zq::ZQScrollList& Player::carousel()
{
    const Card* card = app.find<Card>();
    engine::require(card != nullptr, "There is no carousel");
    return *zq::ZQScrollList::of(*card);
}

Card& Player::browseTo(std::string_view title)
{
    const auto& children = carousel().list().children();
    const auto found = std::ranges::find_if(children, [&](const auto& child) {
        const auto* card = dynamic_cast<const Card*>(child.get());
        return card && card->item().titleLabel == title;
    });
    engine::require(found != children.end(), "There is no card " + std::string{title});

    auto& card = static_cast<Card&>(**found);
    // Lets a carousel that is still moving settle before its focus is read.
    app.advance(150ms);
    for (std::size_t flicks = 0; carousel().focusedItem() != &card; ++flicks) {
        // One flick per child is the most it may take; beyond that the loop would never end.
        engine::require(flicks < children.size(), "The carousel does not follow");
        // The list moves with the finger: for a card at x = 500 with focus at 300, the drag goes
        // 60 to the left.
        const engine::Point flick{card.x() > carousel().focusedItem()->x() ? -60.0 : 60.0, 0};
        app.drag(zq.screen.center(), zq.screen.center() + flick, 100ms);
        app.advance(150ms);
    }
    return card;
}

void Player::tapOnCard(std::string_view title, std::string_view id)
{
    // Only visible children of the card count, so a hidden control is reported as missing.
    const auto* control = controlOn(browseTo(title), id);
    engine::require(control != nullptr, std::string{title} + " shows no " + std::string{id});
    app.tap(*control);
}

void Player::answerStore(std::string_view button)
{
    engine::require(app.advanceUntil([this] { return app.alertTitle() == "Test store"; }, 1s),
                    "The store asks nothing");
    app.answerAlert(button);
    // The store delivers as time advances, so the purchase needs this moment to arrive.
    app.advance(100ms);
}

void Player::scrollDown()
{
    // Within the window of the topmost list, or else across the middle of the screen.
    const auto* view = app.find<engine::ScrollView>();
    const engine::Bounds window = view ? view->contentBounds() : engine::Bounds{0, 40, 0, 280};
    const double x = zq.screen.centerX - 110;
    // Each stroke covers 0.7 of the window's height, so in a window 200 high three of them drag
    // 420 points.
    for (int stroke = 0; stroke < 3; ++stroke)
        app.drag({x, window.top + window.height() * 0.8}, {x, window.top + window.height() * 0.1});
    app.advance(2s);
}

void Player::goToCharacters()
{
    choose("btPlay");
    choose("PLAY");
}

void Player::skipStory()
{
    for (int line = 0; place() == kelvane::storyScreenModule; ++line) {
        // Allows three skips; a story still on show after them is an error, not an endless loop.
        engine::require(line < 3, "The story does not end");
        choose("btSkip");
    }
}

void Player::startLadder()
{
    choose("PLAY");
    skipStory();
}

void Player::getKnockedOut()
{
    // The style stays hopeless afterwards, so a test that wants to win next must set it again.
    bot.style = FightBot::kHopeless;
    engine::require(bot.playUntil([this] { return place() == kelvane::continueScreenModule; }),
                    "No continue is offered");
}

std::string Player::place() const
{
    return scenes.overlay() ? scenes.overlayName() : scenes.sceneName();
}

std::string Player::plate(std::string_view id)
{
    const auto* holder = dynamic_cast<zq::ZQHolder*>(app.find(id));
    // Returns words instead of throwing, so a failed comparison says what was wrong.
    return holder ? holder->label().text() : "no such plate";
}

bool Player::recorded(std::string_view analyticsEvent) const
{
    // The line breaks on both sides make only a whole line match: "buy" is not found in
    // "buy_coins". The one put in front lets the first line match too.
    return ('\n' + app.files.get("analytics.log")).find('\n' + std::string{analyticsEvent} + '\n') !=
           std::string::npos;
}

std::string Player::fileOf(const char* title) const
{
    return std::filesystem::path{program.config.configZQAudio.at(title).file}.filename();
}

engine::DisplayObject* controlOn(const Card& card, std::string_view id)
{
    for (const auto& child : card.children())
        if (child->id() == id && child->isVisible())
            return child.get();
    return nullptr;
}

bool isInState(const engine::DisplayObject* control, const zq::ZQStateButton::Value& state)
{
    // A null control gives a null button and so false, which lets the result of controlOn be
    // passed straight in.
    const auto* button = dynamic_cast<const zq::ZQStateButton*>(control);
    return button && button->isInState(state);
}

} // namespace test
