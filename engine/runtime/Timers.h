#pragma once

#include "engine/core/Subscription.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Refers to one delayed call without owning it. Once the call is over, its operations do nothing.
class Timer {
public:
    Timer() = default;

    void cancel();
    /// A paused timer counts no time.
    void pause();
    void resume();

    /// Whether a call is still to come, paused or not.
    [[nodiscard]] bool isPending() const;
    [[nodiscard]] bool isPaused() const;

private:
    friend class Timers;
    struct State;

    explicit Timer(std::weak_ptr<State> state) : state_{std::move(state)} {}

    std::weak_ptr<State> state_;
};

/// The engine's clock and its delayed calls. Calls come in order of due time, and during one the
/// clock reads exactly that time, so neither a repeating timer nor a chain of timers drifts.
class Timers {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = 0;

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// The time since the launch, not counting suspensions.
    [[nodiscard]] Milliseconds now() const { return now_; }

    /// Calls `iterations` times, `delay` apart; with 0 or less, until it is cancelled.
    Timer start(Milliseconds delay, Callback callback, int iterations = 1);
    /// Calls once, unless the handle is dropped first.
    Subscription after(Milliseconds delay, Callback callback);
    /// Calls as soon as the current dispatch is over. This is how a service answers.
    void post(Callback callback) { start(Milliseconds{0}, std::move(callback)); }

    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

private:
    friend class Engine;
    friend class Timer;

    [[nodiscard]] std::shared_ptr<Timer::State> earliest() const;
    [[nodiscard]] std::optional<Milliseconds> nextDue() const;
    void fireNext();

    Milliseconds now_{};
    std::uint64_t nextTicket_ = 0;
    std::vector<std::shared_ptr<Timer::State>> pending_;
};

} // namespace engine
