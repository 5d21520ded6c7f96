#pragma once

#include "engine/runtime/Tweens.h"
#include "zqlibrary/foundation/ZQHandles.h"

#include <string>
#include <vector>

namespace zq {

/// Starts the engine's own tweens and keeps track of them, so that all can be cancelled at once.
/// These cannot pause; the tweens of `ZQTransitionImproved` can.
class ZQTransition {
public:
    /// The engine tweens of one owner, which keeps this as a member. They end with it.
    class Controls {
    public:
        Controls() = default;
        Controls(const Controls&) = delete;
        Controls& operator=(const Controls&) = delete;
        ~Controls() { cancelAllTransitions(); }

        /// Keeps the tween under the first free number, and returns that.
        int startTransition(engine::Tween tween);
        /// Cancels the tween that was kept under the key. Returns the key.
        std::string startTransition(std::string key, engine::Tween tween);
        void cancelTransition(const ZQKey& key);
        void cancelAllTransitions();

    private:
        ZQHandles<engine::Tween, &engine::Tween::isRunning> transitions_;
    };

    explicit ZQTransition(engine::Tweens& tweens) : tweens_{tweens} {}
    ZQTransition(const ZQTransition&) = delete;
    ZQTransition& operator=(const ZQTransition&) = delete;

    engine::Tween animateTo(engine::DisplayObject& target, const engine::TweenValues& values,
                            engine::TweenOptions options = {}, ZQTracking tracking = ZQTracking::tracked);
    engine::Tween animateFrom(engine::DisplayObject& target, const engine::TweenValues& values,
                              engine::TweenOptions options = {}, ZQTracking tracking = ZQTracking::tracked);
    engine::Tween crossDissolve(engine::DisplayObject& source, engine::DisplayObject& target,
                                engine::Milliseconds time, engine::Milliseconds delay = {},
                                ZQTracking tracking = ZQTracking::tracked);
    static void cancelAnimation(engine::Tween tween) { tween.cancel(); }
    void cancelAllAnimations();

private:
    engine::Tween track(engine::Tween tween, ZQTracking tracking);

    engine::Tweens& tweens_;
    std::vector<engine::Tween> tracked_;
};

} // namespace zq
