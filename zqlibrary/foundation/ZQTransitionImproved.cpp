/*
 * Moves display objects over time, one step per frame event. A started tween is a shared State,
 * subscribed to frames and listed in pending_, and step advances its clock, runs its callbacks and
 * applies its values until end removes it. ZQTween handles refer to the State weakly: pausing or
 * rescaling changes fields that the next step reads, and cancelling calls end. A callback can end
 * its own tween, so step checks that it goes on before touching the target again.
 */
#include "zqlibrary/foundation/ZQTransitionImproved.h"

#include "engine/core/Events.h"
#include "engine/display/DisplayObject.h"

#include <utility>

namespace zq {

using engine::kTimeTolerance;

struct ZQTween::State {
    ZQTransitionImproved& owner;
    engine::Weak<engine::DisplayObject> obj;
    engine::TweenTracks tracks;
    ZQTweenOptions options;
    engine::Milliseconds prevTime;
    engine::Milliseconds timePassed{0};
    double timeScale = 1;
    bool isActive = true;
    /// Empty once the tween has ended.
    engine::Subscription frames;
};

void ZQTween::cancel()
{
    // The lock keeps the state alive while end takes it out of pending_, which may hold the only
    // other reference.
    if (const auto state = state_.lock())
        state->owner.end(*state);
}

void ZQTween::pause()
{
    if (const auto state = state_.lock())
        state->isActive = false;
}

void ZQTween::resume()
{
    if (const auto state = state_.lock())
        state->isActive = true;
}

void ZQTween::setTimeScale(double timeScale)
{
    if (const auto state = state_.lock())
        state->timeScale = timeScale;
}

bool ZQTween::isPending() const
{
    const auto state = state_.lock();
    // A handle can still lock a state whose tween has ended, since step holds it while callbacks
    // run, so the subscription decides.
    return state && state->frames;
}

bool ZQTween::isActive() const
{
    return isPending() && state_.lock()->isActive;
}

ZQTween ZQTransitionImproved::to(engine::DisplayObject& target, const engine::TweenValues& values,
                                 Options options)
{
    return start(target, values, engine::TweenTracks::Direction::to, std::move(options));
}

ZQTween ZQTransitionImproved::from(engine::DisplayObject& target, const engine::TweenValues& values,
                                   Options options)
{
    return start(target, values, engine::TweenTracks::Direction::from, std::move(options));
}

void ZQTransitionImproved::cancelAll()
{
    // Each cancel shortens pending_ through end, so the loop takes the last entry afresh rather
    // than iterating.
    while (!pending_.empty())
        ZQTween{pending_.back()}.cancel();
}

void ZQTransitionImproved::pauseAll()
{
    for (const auto& tween : pending_)
        tween->isActive = false;
}

void ZQTransitionImproved::resumeAll()
{
    for (const auto& tween : pending_)
        tween->isActive = true;
}

ZQTween ZQTransitionImproved::start(engine::DisplayObject& target, const engine::TweenValues& values,
                                    engine::TweenTracks::Direction direction, Options options)
{
    if (!options.transition)
        options.transition = easing::linear;
    engine::TweenTracks tracks{target, values, direction, options.delta};
    const auto tween =
        std::make_shared<ZQTween::State>(*this, target, std::move(tracks), std::move(options), timers_.now());
    // The callback holds the state weakly, because the state itself owns this subscription.
    tween->frames =
        bus_.subscribe<engine::FrameEvent>([this, weak = std::weak_ptr{tween}](const auto& frame) {
            // Held for the whole step, during which a callback may end the tween.
            if (const auto held = weak.lock())
                step(*held, frame.time);
        });
    pending_.push_back(tween);
    return ZQTween{tween};
}

void ZQTransitionImproved::step(ZQTween::State& tween, engine::Milliseconds frameTime)
{
    auto& options = tween.options;
    // The clock moves on even for a paused tween, so paused time is discarded and does not arrive
    // in one leap on resuming.
    const auto sinceLastFrame = frameTime - std::exchange(tween.prevTime, frameTime);
    if (!goesOn(tween) || !tween.isActive || !survivesCall(tween, options.onStart))
        return;

    // At a time scale of 2, a frame of 16 ms adds 32 ms, so the delay runs out faster too.
    tween.timePassed += sinceLastFrame * tween.timeScale;
    const auto elapsed = tween.timePassed - options.delay;
    if (elapsed <= kTimeTolerance)
        return;

    if (elapsed + kTimeTolerance < options.time) {
        // With a time of 500 ms and a fraction of 0.5, the listener runs at the first frame where
        // 250 ms have passed since the delay. It runs before the values are applied, as it may
        // cancel the tween or remove the target.
        const bool reachedFraction = elapsed + kTimeTolerance >= options.time * options.onFrac.fraction;
        if (!reachedFraction || survivesCall(tween, options.onFrac.listener))
            tween.tracks.apply(*tween.obj, options.transition(elapsed / options.time));
        return;
    }

    tween.tracks.apply(*tween.obj, 1);
    // A long frame can jump past the fraction, so a listener that has not run gets its turn here.
    // A fraction above 1 never runs it.
    if (options.onFrac.fraction <= 1 && !survivesCall(tween, options.onFrac.listener))
        return;
    // Ended before onComplete, so that the callback finds the tween no longer pending. The options
    // are still valid because the frame callback holds the state.
    end(tween);
    if (options.onComplete)
        options.onComplete();
}

/// Whether the tween is still pending. One whose target is gone ends here.
bool ZQTransitionImproved::goesOn(ZQTween::State& tween)
{
    if (tween.frames && !tween.obj) {
        system_.print("Transition Warning: Object Missing. Cancelling transition.");
        end(tween);
    }
    return static_cast<bool>(tween.frames);
}

/// Runs a callback that has not run yet, and returns whether the tween goes on after it.
bool ZQTransitionImproved::survivesCall(ZQTween::State& tween, std::function<void()>& callback)
{
    // Moved out before it runs, so that later frames find nothing to call.
    if (const auto once = std::exchange(callback, nullptr))
        once();
    return goesOn(tween);
}

void ZQTransitionImproved::end(ZQTween::State& tween)
{
    tween.frames.reset();
    std::erase_if(pending_, [&](const auto& pending) { return pending.get() == &tween; });
}

std::string ZQTransitionControls::startTransition(std::string key, ZQTween tween)
{
    cancelTransition(key);
    transitions_.add(key, std::move(tween));
    return key;
}

int ZQTransitionControls::startTransition(ZQTween tween)
{
    return transitions_.add(std::move(tween));
}

void ZQTransitionControls::pauseTransition(const ZQKey& key)
{
    for (auto& tween : transitions_.under(key))
        tween.pause();
}

void ZQTransitionControls::pauseAllTransitions()
{
    for (auto& tween : transitions_.all())
        tween.pause();
}

void ZQTransitionControls::resumeTransition(const ZQKey& key)
{
    for (auto& tween : transitions_.under(key))
        tween.resume();
}

void ZQTransitionControls::resumeAllTransitions()
{
    for (auto& tween : transitions_.all())
        tween.resume();
}

void ZQTransitionControls::cancelTransition(const ZQKey& key)
{
    for (auto& tween : transitions_.under(key))
        tween.cancel();
}

void ZQTransitionControls::cancelAllTransitions()
{
    for (auto& tween : transitions_.all())
        tween.cancel();
}

} // namespace zq
