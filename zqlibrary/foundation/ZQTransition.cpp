/*
 * Passes tweens on to the engine and remembers their handles. The three starting methods go
 * through track, which lists a tween unless its caller opted out, and cancelAllAnimations works
 * from that list. Controls takes tweens that were already started and keeps them under the keys of
 * one owner.
 */
#include "zqlibrary/foundation/ZQTransition.h"

#include <functional>
#include <utility>

namespace zq {

engine::Tween ZQTransition::animateTo(engine::DisplayObject& target, const engine::TweenValues& values,
                                      engine::TweenOptions options, ZQTracking tracking)
{
    return track(tweens_.to(target, values, std::move(options)), tracking);
}

engine::Tween ZQTransition::animateFrom(engine::DisplayObject& target, const engine::TweenValues& values,
                                        engine::TweenOptions options, ZQTracking tracking)
{
    return track(tweens_.from(target, values, std::move(options)), tracking);
}

engine::Tween ZQTransition::crossDissolve(engine::DisplayObject& source, engine::DisplayObject& target,
                                          engine::Milliseconds time, engine::Milliseconds delay,
                                          ZQTracking tracking)
{
    return track(tweens_.crossDissolve(source, target, time, delay), tracking);
}

void ZQTransition::cancelAllAnimations()
{
    for (const auto& tween : std::exchange(tracked_, {}))
        cancelAnimation(tween);
}

engine::Tween ZQTransition::track(engine::Tween tween, ZQTracking tracking)
{
    if (tracking == ZQTracking::tracked) {
        // Ended tweens are dropped before the new one is added, so that the list does not grow
        // with every animation.
        std::erase_if(tracked_, std::not_fn(&engine::Tween::isRunning));
        tracked_.push_back(tween);
    }
    return tween;
}

int ZQTransition::Controls::startTransition(engine::Tween tween)
{
    return transitions_.add(std::move(tween));
}

std::string ZQTransition::Controls::startTransition(std::string key, engine::Tween tween)
{
    // Cancelling has to come first: afterwards the new tween would be under the key too, and would
    // be cancelled with the old one.
    cancelTransition(key);
    transitions_.add(key, std::move(tween));
    return key;
}

void ZQTransition::Controls::cancelTransition(const ZQKey& key)
{
    for (auto& tween : transitions_.under(key))
        cancelAnimation(tween);
}

void ZQTransition::Controls::cancelAllTransitions()
{
    for (auto& tween : transitions_.all())
        cancelAnimation(tween);
}

} // namespace zq
