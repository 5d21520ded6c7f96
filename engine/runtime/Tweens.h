#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/runtime/TweenTracks.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Timers;

struct TweenOptions {
    Milliseconds time{500};
    Milliseconds delay{0};
    Easing easing = nullptr; ///< Linear when null.
    bool delta = false;      ///< The values are offsets from the present ones.
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

/// Refers to one tween without owning it. Once the tween is over, cancelling it does nothing.
class Tween {
public:
    Tween() = default;

    void cancel();
    [[nodiscard]] bool isRunning() const;

private:
    friend class Tweens;
    struct State;

    explicit Tween(std::weak_ptr<State> state) : state_{std::move(state)} {}

    std::weak_ptr<State> state_;
};

/// Moves properties of display objects over time, a step in each frame, oldest tween first. A
/// tween whose target is removed ends without a call.
class Tweens {
public:
    Tweens(EventBus& bus, const Timers& timers) : bus_{bus}, timers_{timers} {}

    /// From the present values to the given ones.
    Tween to(DisplayObject& target, const TweenValues& values, TweenOptions options = {});
    /// Jumps to the given values and comes back.
    Tween from(DisplayObject& target, const TweenValues& values, TweenOptions options = {});
    /// Fades `source` out, and hides it, while `target` is shown and fades in.
    Tween crossDissolve(DisplayObject& source, DisplayObject& target, Milliseconds time,
                        Milliseconds delay = {});

    [[nodiscard]] std::size_t runningCount() const { return running_.size(); }

private:
    friend class Tween;

    Tween start(DisplayObject& target, std::function<void(double)> apply, TweenOptions options);
    Tween start(DisplayObject& target, const TweenValues& values, TweenTracks::Direction direction,
                TweenOptions options);
    void step(Tween::State& tween);
    void end(Tween::State& tween);

    EventBus& bus_;
    const Timers& timers_;
    std::vector<std::shared_ptr<Tween::State>> running_;
};

} // namespace engine
