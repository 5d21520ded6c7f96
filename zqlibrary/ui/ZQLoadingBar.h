#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"
#include "zqlibrary/ui/ZQImageDescriptor.h"
#include "zqlibrary/ui/ZQStyleOptions.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Engine;
}

namespace zq {

class ZQStyle;

enum class ZQLoadingBarAnimation { kLoadingBarAnimationMove, kLoadingBarAnimationScale };
using enum ZQLoadingBarAnimation;

/// Shows a value as a filled bar. The fill is a stack of layers of one size behind a mask, which
/// slide or scale between empty and full. Each has its own speed, so that one bar can show two
/// things: a slow layer under a fast one shows what was just lost.
class ZQLoadingBar : public engine::Group {
public:
    using ShowFraction = std::function<void(ZQLoadingBar&, double fraction, bool animate)>;
    /// One of the two kinds, or a function that shows a fraction in a way of its own.
    using Animation = std::variant<ZQLoadingBarAnimation, ShowFraction>;

    struct FillImage {
        ZQImageDescriptor image;
        double speed = 0; ///< Multiplies the bar's. At 0 the layer sits out every animated change.
    };

    struct Options {
        double initialValue = 0;
        double minValue = 0;
        double maxValue = 0;
        ZQPosition position; ///< The middle of the screen's top edge when left out.
        engine::Point fillOffset;
        /// Left and top shift the empty position, right and bottom the full one.
        double fillInsetLeft = 0;
        double fillInsetTop = 0;
        double fillInsetRight = 0;
        double fillInsetBottom = 0;
        ZQImageDescriptor backgroundImage;
        ZQImageDescriptor foregroundImage;
        std::vector<FillImage> fillImages; ///< From the bottom up. At least one.
        std::string mask = "assets/General/mask_loading_bar.png";
        engine::ReferencePoint fillReferencePoint = engine::ReferencePoint::center;
        double speed = 1; ///< Content units, or units of scale, per millisecond.
        /// The direction in which the bar fills. Only the signs count.
        engine::Point orientation{1, 0};
        Animation animation = kLoadingBarAnimationMove;
        engine::Easing transition = easing::linear;
    };

    struct Layer {
        engine::DisplayObject& image;
        double speed;
    };

    ZQLoadingBar(const engine::Engine& engine, const ZQStyle& style, ZQTransitionImproved& tweens,
                 const Options& options);

    /// Shows how far the value lies from `minValue`, unclamped. A bar without a range shows 0.
    void setValue(double value, bool animate = false);
    /// 1 is full. Each layer that this moves gives up its earlier way.
    void setPercent(double fraction, bool animate = false);
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double percent() const { return percent_; }

    /// For the changes to come.
    void setSpeed(double speed) { speed_ = speed; }
    [[nodiscard]] const std::vector<Layer>& fillImages() const { return fillImages_; }

    void stop() { transitions_.cancelAllTransitions(); }
    void pause() { transitions_.pauseAllTransitions(); }
    void resume() { transitions_.resumeAllTransitions(); }

private:
    void measure(const Options& options, engine::Size layer);
    void moveLayer(std::size_t index, engine::Point target, bool animate);
    [[nodiscard]] bool scales() const;

    ZQTransitionImproved& tweens_;
    double minValue_;
    double maxValue_;
    double speed_;
    Animation animation_;
    engine::Easing transition_;
    std::vector<Layer> fillImages_;
    /// Of every layer at 0 and at 100 percent: its position, or in a bar that scales, its scale.
    engine::Point initial_;
    engine::Point final_;
    double value_ = 0;
    double percent_ = 0;
    ZQTransitionControls transitions_;
};

/// A plain rectangle, as most fills are.
[[nodiscard]] ZQImageBuilder coloredRect(engine::Size size, engine::Color color);

} // namespace zq
