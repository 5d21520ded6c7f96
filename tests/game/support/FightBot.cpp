/*
 * Plays a fight by watching its events and stepping the harness clock. The handlers only note what
 * is going on: whether the player's bar is running and when a swipe is due. Each step then
 * advances time by a glance at most and lets act() turn those notes into gestures. Every play
 * method comes down to the first playUntil, which steps until its condition holds.
 */
#include "tests/game/support/FightBot.h"

#include "game/Screens/ScreenGame/ScreenGame.h"

namespace test {

using engine::Milliseconds;
using kelvane::Game;

namespace {

constexpr engine::Point kMiddle{240, 160};
constexpr Milliseconds kGlance{16}; ///< Shorter than a frame, so that it sees every one.

} // namespace

// The subscriptions are the last members, so the fields that their handlers write are ready first.
// The handlers hold this, so the bot has to stay where it was made.
FightBot::FightBot(Harness& app, Style initial)
    : style{initial},
      app_{app},
      watchingBars_{
          app.engine().bus.subscribe<zq::PowerBarEvent>(std::bind_front(&FightBot::onPowerBar, this))},
      watchingSignals_{app.engine().bus.subscribe<zq::ReactionTimerEvent>(
          std::bind_front(&FightBot::onReactionTimer, this))}
{
}

Game* FightBot::game() const
{
    const auto* screen = dynamic_cast<kelvane::ScreenGame*>(app_.engine().scenes.scene());
    return screen ? &screen->game() : nullptr;
}

bool FightBot::playUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const auto end = app_.now() + limit;
    // Tested before the first step, so a condition that already holds costs no time.
    while (!condition()) {
        if (app_.now() >= end || app_.engine().isSuspended())
            return false;
        step();
    }
    return true;
}

bool FightBot::playUntil(Game::State state)
{
    // Also stops when the fight is left, which the last test turns into false.
    return playUntil([&] { return !game() || game()->state() == state; }) && game();
}

bool FightBot::playToEnd()
{
    return playUntil([this] { return !game(); });
}

void FightBot::playFor(Milliseconds time)
{
    std::ignore = playUntil([] { return false; }, time);
}

void FightBot::tap()
{
    app_.tap(kMiddle);
}

void FightBot::swipe(zq::SwipeDirection direction)
{
    // Indexed by the value of SwipeDirection, so the order must follow that enum.
    constexpr engine::Point kWays[] = {{-100, 0}, {100, 0}, {0, -100}, {0, 100}};
    const auto end = kMiddle + kWays[static_cast<int>(direction)];
    app_.press(kMiddle);
    app_.move(end);
    app_.release(end);
}

void FightBot::onPowerBar(const zq::PowerBarEvent& event)
{
    using enum zq::PowerBarEvent::Phase;
    if (!game() || event.target != &game()->player1().powerBar())
        return;
    if (event.phase == start)
        ++turns_;
    if (event.phase == start || event.phase == stop)
        barIsRunning_ = event.phase == start;
}

void FightBot::onReactionTimer(const zq::ReactionTimerEvent& event)
{
    using enum zq::ReactionTimerEvent::Phase;
    // Any new event cancels the swipe that was planned, so a stale one cannot fire at a later
    // signal.
    swipeTime_.reset();
    if (!style.swipeDelay)
        return;
    if (event.phase == goal)
        swipeTime_ = app_.now() + *style.swipeDelay;
    else if (event.phase == start && *style.swipeDelay < 0ms)
        swipeTime_ = app_.now() + event.target->timegoal + *style.swipeDelay;
}

void FightBot::step()
{
    // Shortens the step to land on the swipe's moment: with 1 ms to go it advances 1 ms, not 16.
    const bool swipeIsAhead = swipeTime_ && *swipeTime_ > app_.now();
    app_.advance(swipeIsAhead ? std::min(kGlance, *swipeTime_ - app_.now()) : kGlance);
    if (game() && !app_.engine().scenes.overlay())
        act(*game());
}

void FightBot::act(Game& fight)
{
    auto& bar = fight.player1().powerBar();
    if (barIsRunning_ && bar.getValue() >= style.barValue) {
        // The marker may have run past the wanted value between two glances, so it is put back
        // first.
        if (isExact)
            bar.setValue(style.barValue);
        tap();
    }
    if (!swipeTime_ || app_.now() < *swipeTime_)
        return;
    using enum Game::State;
    if (fight.state() == kStateExecuteDefense)
        swipe(zq::SwipeDirection::right);
    else if (fight.state() == kStateExecuteAttack || fight.state() == kStateStateExecuteCounter)
        swipe(zq::SwipeDirection::left);
}

} // namespace test
