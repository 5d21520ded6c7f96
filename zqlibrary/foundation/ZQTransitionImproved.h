#pragma once

#include "engine/core/EventBus.h"
#include "engine/host/System.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/TweenTracks.h"
#include "zqlibrary/foundation/ZQEasing.h"
#include "zqlibrary/foundation/ZQHandles.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq {

/// Callbacks may start, pause or cancel any tween, their own included, and may remove the target.
struct ZQTweenOptions {
    struct OnFrac {
        double fraction = 0;
        std::function<void()> listener;
    };

    engine::Milliseconds time{500};
    engine::Milliseconds delay{0};
    engine::Easing transition = easing::linear;
    bool delta = false; ///< The values are offsets from the present ones.
    /// On the first running frame, even during the delay.
    std::function<void()> onStart;
    /// Once, when that fraction of the time has passed.
    OnFrac onFrac;
    std::function<void()> onComplete;
};

/// Refers to one tween without owning it. Once the tween has ended, its operations do nothing.
class ZQTween {
public:
    ZQTween() = default;

    /// No callback of the tween runs any more.
    void cancel();
    /// A paused tween counts no time.
    void pause();
    void resume();
    /// Multiplies the time that passes from now on: 2 is twice as fast.
    void setTimeScale(double timeScale);

    /// Whether it has yet to end, paused or not.
    [[nodiscard]] bool isPending() const;
    /// Whether it is running: pending and not paused.
    [[nodiscard]] bool isActive() const;

private:
    friend class ZQTransitionImproved;
    struct State;

    explicit ZQTween(std::weak_ptr<State> state) : state_{std::move(state)} {}

    std::weak_ptr<State> state_;
};

/// The library's tween engine, whose tweens can pause and change their speed. A tween whose target
/// is removed cancels itself with a warning.
///
///     controls.startTransition("jump", tweens.to(hero, {.y = 80}, {.time = 200ms}));
class ZQTransitionImproved {
public:
    using Options = ZQTweenOptions;

    ZQTransitionImproved(engine::EventBus& bus, const engine::Timers& timers, engine::System& system)
        : bus_{bus}, timers_{timers}, system_{system}
    {
    }
    ZQTransitionImproved(const ZQTransitionImproved&) = delete;
    ZQTransitionImproved& operator=(const ZQTransitionImproved&) = delete;

    /// From the present values to the given ones.
    ZQTween to(engine::DisplayObject& target, const engine::TweenValues& values, Options options = {});
    /// Jumps to the given values and comes back.
    ZQTween from(engine::DisplayObject& target, const engine::TweenValues& values, Options options = {});

    void cancelAll();
    void pauseAll();
    void resumeAll();

    /// The tweens that have yet to end, paused ones included.
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

private:
    friend class ZQTween;

    ZQTween start(engine::DisplayObject& target, const engine::TweenValues& values,
                  engine::TweenTracks::Direction direction, Options options);
    void step(ZQTween::State& tween, engine::Milliseconds frameTime);
    [[nodiscard]] bool goesOn(ZQTween::State& tween);
    [[nodiscard]] bool survivesCall(ZQTween::State& tween, std::function<void()>& callback);
    void end(ZQTween::State& tween);

    engine::EventBus& bus_;
    const engine::Timers& timers_;
    engine::System& system_;
    std::vector<std::shared_ptr<ZQTween::State>> pending_;
};

/// The tweens of one owner, which keeps this as a member. They end with it, so their callbacks may
/// capture `this`, and may remove or destroy the owner. Keys that hold nothing are ignored.
class ZQTransitionControls {
public:
    ZQTransitionControls() = default;
    ZQTransitionControls(const ZQTransitionControls&) = delete;
    ZQTransitionControls& operator=(const ZQTransitionControls&) = delete;
    ~ZQTransitionControls() { cancelAllTransitions(); }

    /// Cancels the tween that was kept under the key. Returns the key.
    std::string startTransition(std::string key, ZQTween tween);
    /// Keeps the tween under the first free number, and returns that.
    int startTransition(ZQTween tween);

    void pauseTransition(const ZQKey& key);
    void pauseAllTransitions();
    void resumeTransition(const ZQKey& key);
    void resumeAllTransitions();
    void cancelTransition(const ZQKey& key);
    void cancelAllTransitions();

private:
    ZQHandles<ZQTween, &ZQTween::isPending> transitions_;
};

} // namespace zq
