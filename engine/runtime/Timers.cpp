#include "engine/runtime/Timers.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// Keeps a repeating timer of no delay from holding the clock still for ever.
constexpr Milliseconds kShortestPeriod{1};

} // namespace

struct Timer::State {
    Timers* timers; ///< Null once no call is to come.
    Timers::Callback callback;
    Milliseconds period;
    int callsLeft; ///< 0 or less for no end.
    Milliseconds due;
    std::uint64_t ticket; ///< Orders timers that are due at the same time.
    std::optional<Milliseconds> pausedWithTimeLeft;
};

void Timer::cancel()
{
    if (const auto state = state_.lock(); state && state->timers)
        std::erase(std::exchange(state->timers, nullptr)->pending_, state);
}

void Timer::pause()
{
    if (!isPending() || isPaused())
        return;
    const auto state = state_.lock();
    state->pausedWithTimeLeft = state->due - state->timers->now();
}

void Timer::resume()
{
    if (const auto state = state_.lock(); state && state->timers && state->pausedWithTimeLeft) {
        state->due = state->timers->now() + *state->pausedWithTimeLeft;
        state->pausedWithTimeLeft.reset();
    }
}

bool Timer::isPending() const
{
    const auto state = state_.lock();
    return state && state->timers;
}

bool Timer::isPaused() const
{
    return isPending() && state_.lock()->pausedWithTimeLeft;
}

Timers::~Timers()
{
    // A callback may own the handle of another timer, which must then find nothing left to cancel.
    for (const auto& state : pending_)
        state->timers = nullptr;
}

Timer Timers::start(Milliseconds delay, Callback callback, int iterations)
{
    const Milliseconds wait = delay.count() > 0 ? delay : Milliseconds{0};
    return Timer{pending_.emplace_back(std::make_shared<Timer::State>(Timer::State{
        .timers = this,
        .callback = std::move(callback),
        .period = std::max(wait, kShortestPeriod),
        .callsLeft = iterations,
        .due = now_ + wait,
        .ticket = nextTicket_++,
    }))};
}

Subscription Timers::after(Milliseconds delay, Callback callback)
{
    return Subscription{[timer = start(delay, std::move(callback))]() mutable { timer.cancel(); }};
}

std::shared_ptr<Timer::State> Timers::earliest() const
{
    // A game has a handful of timers at a time, for which a scan beats keeping a heap in order.
    const std::shared_ptr<Timer::State>* best = nullptr;
    for (const auto& state : pending_) {
        if (state->pausedWithTimeLeft)
            continue;
        if (!best || std::tie(state->due, state->ticket) < std::tie((*best)->due, (*best)->ticket))
            best = &state;
    }
    return best ? *best : nullptr;
}

std::optional<Milliseconds> Timers::nextDue() const
{
    const auto state = earliest();
    return state ? std::optional{state->due} : std::nullopt;
}

void Timers::fireNext()
{
    const auto state = earliest();
    now_ = std::max(now_, state->due);
    if (state->callsLeft == 1) {
        Timer{state}.cancel();
    } else {
        if (state->callsLeft > 1)
            --state->callsLeft;
        state->due += state->period;
        state->ticket = nextTicket_++;
    }
    if (state->callback)
        state->callback();
}

} // namespace engine
