#pragma once

#include "game/Screens/Card.h"
#include "tests/game/support/FightFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The whole game on a harness, and the things that a player does in its menus, all by touch.
///
///     struct ShopTest : testing::Test, test::Player {};
struct Player : FightFixture {
    using FightFixture::FightFixture;

    /// Taps what has this text or id, and waits for the scene change that this may start.
    void choose(std::string_view textOrId);
    void goBack();
    /// The topmost one. Throws when there is none.
    [[nodiscard]] zq::ZQScrollList& carousel();
    /// Flicks the carousel until the card with this title is in focus.
    kelvane::Card& browseTo(std::string_view title);
    /// Browses to a card and taps its control of that id. Throws when it shows none.
    void tapOnCard(std::string_view title, std::string_view id);
    /// Waits for the test store's question and answers it.
    void answerStore(std::string_view button = "Buy");
    /// Drags the topmost scroll view to its end.
    void scrollDown();

    /// From the title screen to character choice.
    void goToCharacters();
    /// Taps through the story on show.
    void skipStory();
    /// From character choice into the first fight.
    void startLadder();
    /// Plays the fight on show badly, up to the offer to continue.
    void getKnockedOut();

    /// The overlay on show, or else the scene.
    [[nodiscard]] std::string place() const;
    [[nodiscard]] double credits(const char* name) const { return zq.credits.getCredits(name).value(); }
    /// What the topmost plate of that id shows.
    [[nodiscard]] std::string plate(std::string_view id);
    [[nodiscard]] long timesPlayed(const char* title) const { return app.audio.timesPlayed(fileOf(title)); }
    [[nodiscard]] long copiesPlaying(const char* title) const { return app.audio.copiesOf(fileOf(title)); }
    [[nodiscard]] bool recorded(std::string_view analyticsEvent) const;

private:
    [[nodiscard]] std::string fileOf(const char* title) const;
};

/// A card's own control of that id, or null when it has none or hides it.
[[nodiscard]] engine::DisplayObject* controlOn(const kelvane::Card& card, std::string_view id);
/// Whether a check box, a switch or a use button shows that state.
[[nodiscard]] bool isInState(const engine::DisplayObject* control, const zq::ZQStateButton::Value& state);

} // namespace test
