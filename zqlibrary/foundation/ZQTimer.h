#pragma once

#include "engine/runtime/Timers.h"
#include "zqlibrary/foundation/ZQHandles.h"

#include <string>
#include <vector>

namespace zq {

using ZQTimerHandle = engine::Timer;

/// Starts the engine's delayed calls and keeps track of them, so that all can be cancelled at once.
class ZQTimer {
public:
    using Listener = engine::Timers::Callback;

    explicit ZQTimer(engine::Timers& timers) : timers_{timers} {}
    ZQTimer(const ZQTimer&) = delete;
    ZQTimer& operator=(const ZQTimer&) = delete;

    /// The engine's clock.
    [[nodiscard]] engine::Milliseconds now() const { return timers_.now(); }

    /// Calls `iterations` times, or with `engine::Timers::kForever` until it is cancelled.
    ZQTimerHandle delayCall(engine::Milliseconds delay, Listener listener, int iterations = 1,
                            ZQTracking tracking = ZQTracking::tracked);
    static void cancelCall(ZQTimerHandle handle) { handle.cancel(); }
    void cancelAllCalls();

private:
    engine::Timers& timers_;
    std::vector<ZQTimerHandle> tracked_;
};

/// The timers of one owner, which keeps this as a member. They end with it, so their listeners may
/// capture `this`, and may remove or destroy the owner. Keys that hold nothing are ignored.
class ZQTimerControls {
public:
    explicit ZQTimerControls(ZQTimer& timer) : timer_{timer} {}
    ZQTimerControls(const ZQTimerControls&) = delete;
    ZQTimerControls& operator=(const ZQTimerControls&) = delete;
    ~ZQTimerControls() { stopAllTimers(); }

    /// Replaces what is running under the key. A timer that is paused there stays, and shares the key.
    void startTimer(const std::string& key, engine::Milliseconds delay, ZQTimer::Listener listener,
                    int iterations = 1);
    /// Keeps the timer under the first free number, and returns that.
    int startTimer(engine::Milliseconds delay, ZQTimer::Listener listener, int iterations = 1);

    void pauseTimer(const ZQKey& key);
    void resumeTimer(const ZQKey& key);
    /// Whether running or paused.
    void stopTimer(const ZQKey& key);
    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

    /// The keys of the running timers, and of the paused ones.
    [[nodiscard]] std::vector<ZQKey> timers() const;
    [[nodiscard]] std::vector<ZQKey> pausedTimers() const;

private:
    ZQTimer& timer_;
    ZQHandles<ZQTimerHandle, &ZQTimerHandle::isPending> handles_;
};

} // namespace zq
