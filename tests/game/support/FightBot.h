#pragma once

#include "game/Screens/ScreenGame/Game.h"
#include "tests/support/Harness.h"

#include <functional>
#include <optional>

namespace test {

/// Plays the fight that is on screen, through real taps and swipes. It acts only inside `play...`,
/// keeps its hands off while an overlay is open, and may go on from one fight to the next.
///
///     FightBot bot{app};                 // After booting.
///     bot.style = FightBot::kHopeless;
///     ASSERT_TRUE(bot.playToKnockOut());
class FightBot {
public:
    struct Style {
        double barValue = 100;
        /// From the signal to the swipe; a negative one jumps the gun. Without one it never swipes.
        /// One shorter than a frame may take up to a frame.
        std::optional<engine::Milliseconds> swipeDelay;
    };

    /// Wins any fight, and loses any fight.
    static constexpr Style kPerfect{100, 1ms};
    static constexpr Style kHopeless{0, -1ms};

    explicit FightBot(Harness& app, Style initial = kPerfect);

    Style style;
    /// The marker moves a few points a frame. An exact bot puts it on `barValue` before it taps.
    bool isExact = true;

    /// The fight on screen, or null.
    [[nodiscard]] kelvane::Game* game() const;
    /// The turns begun since the bot was made.
    [[nodiscard]] int turns() const { return turns_; }

    /// Returns whether the condition came true within the limit.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, engine::Milliseconds limit = 30min);
    [[nodiscard]] bool playUntil(kelvane::Game::State state);
    /// Up to the blow that fells either side.
    [[nodiscard]] bool playToKnockOut() { return playUntil(kelvane::Game::State::kStateDeath); }
    /// Until the fight's scene has been left. An offer to continue runs out.
    [[nodiscard]] bool playToEnd();
    void playFor(engine::Milliseconds time);

    /// One gesture, in no time.
    void tap();
    void swipe(zq::SwipeDirection direction);

private:
    void onPowerBar(const zq::PowerBarEvent& event);
    void onReactionTimer(const zq::ReactionTimerEvent& event);
    void step();
    void act(kelvane::Game& fight);

    Harness& app_;
    int turns_ = 0;
    bool barIsRunning_ = false;
    std::optional<engine::Milliseconds> swipeTime_;
    engine::Subscription watchingBars_;
    engine::Subscription watchingSignals_;
};

} // namespace test
