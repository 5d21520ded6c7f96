/*
 * Drives each tween by its own frame subscription, which turns the clock into a fraction and hands
 * it to the tween's `apply` function. The public ways to begin a tween all reach the `start` that
 * takes such a function. `running_` owns the states, while handles and frame callbacks hold them
 * weakly. Completion, cancelling and a lost target all go through `end`.
 */
#include "engine/runtime/Tweens.h"

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Timers.h"

#include <utility>

namespace engine {

struct Tween::State {
    Tweens* tweens; ///< Null once the tween is over.
    Weak<DisplayObject> target;
    std::function<void(double)> apply;
    TweenOptions options;
    Milliseconds start;
    Subscription frames;
};

void Tween::cancel()
{
    if (const auto state = state_.lock(); state && state->tweens)
        state->tweens->end(*state);
}

bool Tween::isRunning() const
{
    const auto state = state_.lock();
    // A state whose target is gone stays in `running_` until its next step, so the target is
    // checked here too.
    return state && state->tweens && state->target;
}

Tween Tweens::to(DisplayObject& target, const TweenValues& values, TweenOptions options)
{
    return start(target, values, TweenTracks::Direction::to, std::move(options));
}

Tween Tweens::from(DisplayObject& target, const TweenValues& values, TweenOptions options)
{
    return start(target, values, TweenTracks::Direction::from, std::move(options));
}

Tween Tweens::crossDissolve(DisplayObject& source, DisplayObject& target, Milliseconds time,
                            Milliseconds delay)
{
    // Takes effect at once, so the target is already visible but transparent during the delay.
    target.setAlpha(0);
    target.setVisible(true);
    // With a source alpha of 0.8, a fraction of 0.25 gives the target 0.25 and the source 0.6. The
    // source is held weakly because `step` checks only the target before it calls this.
    auto dissolve = [&target, fading = Weak{source}, alpha = source.alpha()](double fraction) {
        target.setAlpha(fraction);
        if (fading) {
            fading->setAlpha(alpha * (1 - fraction));
            fading->setVisible(fraction < 1);
        }
    };
    return start(target, std::move(dissolve), {.time = time, .delay = delay});
}

Tween Tweens::start(DisplayObject& target, const TweenValues& values, TweenTracks::Direction direction,
                    TweenOptions options)
{
    // The present values are read now, not when the delay is over.
    TweenTracks tracks{target, values, direction, options.delta};
    return start(
        target, [&target, tracks = std::move(tracks)](double fraction) { tracks.apply(target, fraction); },
        std::move(options));
}

Tween Tweens::start(DisplayObject& target, std::function<void(double)> apply, TweenOptions options)
{
    const Milliseconds begin = timers_.now() + options.delay;
    // This reference points into `running_`, so nothing may be added to or erased from the vector
    // before the return.
    const auto& state = running_.emplace_back(std::make_shared<Tween::State>(
        Tween::State{this, target, std::move(apply), std::move(options), begin}));
    // Locking keeps the tween alive through a step in which it ends.
    state->frames = bus_.subscribe<FrameEvent>(
        [this, weak = std::weak_ptr{state}](const FrameEvent&) { step(*weak.lock()); });
    return Tween{state};
}

void Tweens::step(Tween::State& tween)
{
    const Milliseconds elapsed = timers_.now() - tween.start;
    // The time is negative during the delay. A tween without a target goes on, to be ended below
    // without waiting for its start.
    if (tween.target && elapsed.count() < 0)
        return;
    // The exchange empties `onStart` before calling it, so it runs once. It may cancel the tween
    // or remove the target, which is why both are tested again next.
    if (tween.target && tween.options.onStart)
        std::exchange(tween.options.onStart, nullptr)();
    if (!tween.target || !tween.tweens) {
        end(tween);
    } else if (elapsed + kTimeTolerance < tween.options.time) {
        const double fraction = elapsed / tween.options.time;
        tween.apply(tween.options.easing ? tween.options.easing(fraction) : fraction);
    } else {
        // Easing is bypassed here, so the last step lands on the end values. The tween ends before
        // `onComplete`, which therefore finds it no longer counted as running.
        tween.apply(1);
        end(tween);
        if (tween.options.onComplete)
            tween.options.onComplete();
    }
}

void Tweens::end(Tween::State& tween)
{
    // The null tells remaining handles that the tween is over. Erasing drops the owning pointer,
    // so callers must hold a locked one for as long as they use the state.
    tween.tweens = nullptr;
    tween.frames.reset();
    std::erase_if(running_, [&](const auto& state) { return state.get() == &tween; });
}

} // namespace engine
