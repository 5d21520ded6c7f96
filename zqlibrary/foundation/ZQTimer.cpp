/*
 * Starts delayed calls and gives two ways to reach them later. Both startTimer methods go through
 * delayCall, which lists tracked handles for cancelAllCalls, while ZQTimerControls also files them
 * under the keys of one owner. A timer started through the controls is therefore in both places,
 * and either can cancel it.
 */
#include "zqlibrary/foundation/ZQTimer.h"

#include <functional>
#include <utility>

namespace zq {

ZQTimerHandle ZQTimer::delayCall(engine::Milliseconds delay, Listener listener, int iterations,
                                 ZQTracking tracking)
{
    auto handle = timers_.start(delay, std::move(listener), iterations);
    if (tracking == ZQTracking::tracked) {
        // Ended timers are dropped at each tracked start, so that the list does not grow with
        // every call ever made.
        std::erase_if(tracked_, std::not_fn(&ZQTimerHandle::isPending));
        tracked_.push_back(handle);
    }
    return handle;
}

void ZQTimer::cancelAllCalls()
{
    // The member is emptied before anything is cancelled, so the loop walks a list of its own.
    for (const auto& handle : std::exchange(tracked_, {}))
        cancelCall(handle);
}

void ZQTimerControls::startTimer(const std::string& key, engine::Milliseconds delay,
                                 ZQTimer::Listener listener, int iterations)
{
    // With one paused and one running timer under the key, only the running one is cancelled. A
    // later resumeTimer then leaves the old paused one and the new one both running.
    for (auto& handle : handles_.under(key))
        if (!handle.isPaused())
            handle.cancel();
    handles_.add(key, timer_.delayCall(delay, std::move(listener), iterations));
}

int ZQTimerControls::startTimer(engine::Milliseconds delay, ZQTimer::Listener listener, int iterations)
{
    return handles_.add(timer_.delayCall(delay, std::move(listener), iterations));
}

void ZQTimerControls::pauseTimer(const ZQKey& key)
{
    for (auto& handle : handles_.under(key))
        handle.pause();
}

void ZQTimerControls::resumeTimer(const ZQKey& key)
{
    for (auto& handle : handles_.under(key))
        handle.resume();
}

void ZQTimerControls::stopTimer(const ZQKey& key)
{
    for (auto& handle : handles_.under(key))
        handle.cancel();
}

void ZQTimerControls::pauseAllTimers()
{
    for (auto& handle : handles_.all())
        handle.pause();
}

void ZQTimerControls::resumeAllTimers()
{
    for (auto& handle : handles_.all())
        handle.resume();
}

void ZQTimerControls::stopAllTimers()
{
    for (auto& handle : handles_.all())
        handle.cancel();
}

std::vector<ZQKey> ZQTimerControls::timers() const
{
    return handles_.keysWhere([](const ZQTimerHandle& handle) { return !handle.isPaused(); });
}

std::vector<ZQKey> ZQTimerControls::pausedTimers() const
{
    return handles_.keysWhere([](const ZQTimerHandle& handle) { return handle.isPaused(); });
}

} // namespace zq
