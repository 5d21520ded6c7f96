#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"

#include <functional>
#include <optional>

namespace zq {

class ZQPowerBar;
class ZQStyle;

/// On the global bus.
struct PowerBarEvent {
    enum class Phase { start, pause, resume, stop };

    const ZQPowerBar* target = nullptr;
    Phase phase = Phase::start;
    double value = 0;
};

/// A power meter. Its marker sweeps between the two ends of a bar, one leg after the other, and
/// where it is stopped reads as a value: 0 at the initial end and 100 at the final one.
class ZQPowerBar : public engine::Group {
public:
    struct Options {
        ZQImageDescriptor backgroundImage;
        ZQImageDescriptor markerImage;
        /// Left and top shift the initial end, right and bottom the final one. With a negative
        /// direction, it takes negative insets to move the ends inwards.
        double markerInsetLeft = 0;
        double markerInsetTop = 0;
        double markerInsetRight = 0;
        double markerInsetBottom = 0;
        double speed = 0.25;     ///< Content units per millisecond. At 0 the marker stands still.
        int animationTimes = 10; ///< The legs of a full sweep.
        /// From the initial end to the final one. Only the signs count.
        engine::Point orientation{0, 1};
    };

    /// The marker stands at the initial end.
    ZQPowerBar(const ZQStyle& style, ZQTransitionImproved& tweens, engine::EventBus& bus,
               const Options& options);

    /// Sweeps from where the marker stands, to the final end first. The legs are counted down; when
    /// `stopCount` are left it stops, after running on to `finalValue` if there is one.
    void start(std::optional<int> stopCount = {}, std::optional<double> finalValue = {});
    /// Runs that many legs, and then to the value.
    void startWithValue(double value, int legs = 0) { start(animationTimes_ - legs, value); }
    /// These three send their event whether or not the bar is running.
    void stop();
    void pause();
    void resume();

    void reset() { setValue(0); }
    /// Not clamped.
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    /// A bar of no length reads 0.
    [[nodiscard]] double getValue() const;
    [[nodiscard]] engine::Point getMarkerPositionForValue(double value) const;
    /// Runs one leg, in place of any other.
    void animateMarker(engine::Point target, std::function<void()> onComplete);

private:
    struct Sweep {
        int legsLeft;
        bool towardsFinal;
        std::optional<int> stopCount;
        std::optional<double> finalValue;
    };

    void runLeg(Sweep sweep);
    void dispatch(PowerBarEvent::Phase phase);

    ZQTransitionImproved& tweens_;
    engine::EventBus& bus_;
    double speed_;
    int animationTimes_;
    engine::DisplayObject* marker_;
    engine::Point initial_;
    engine::Point final_;
    ZQTransitionControls transitions_;
};

} // namespace zq
