/*
 * Turns a value into a fraction of its range and places each fill layer between an empty and a
 * full state. The constructor stacks background, masked layers and foreground, then measure
 * derives the two end states that later changes interpolate between. setValue leads to setPercent,
 * which hands the fraction to a custom function or calls moveLayer for each layer. Layers have
 * transitions of their own, so they can travel at different speeds.
 */
#include "zqlibrary/ui/ZQLoadingBar.h"

#include "engine/Engine.h"
#include "zqlibrary/ui/ZQAxis.h"
#include "zqlibrary/ui/ZQStyle.h"

#include <cmath>

namespace zq {

using engine::Point;

namespace {

/// Not 0, which would leave a layer without bounds.
constexpr double kEmptyScale = 0.001;

} // namespace

ZQLoadingBar::ZQLoadingBar(const engine::Engine& engine, const ZQStyle& style, ZQTransitionImproved& tweens,
                           const Options& options)
    : tweens_{tweens},
      minValue_{options.minValue},
      maxValue_{options.maxValue},
      speed_{options.speed},
      animation_{options.animation},
      transition_{options.transition}
{
    // The call to back() below depends on there being at least one layer.
    engine::require(!options.fillImages.empty(), "ERROR : ZQLoadingBar : new - fillImages not found");

    if (auto background = style.newImage(options.backgroundImage))
        insert(std::move(background), {});

    auto& fill = add<engine::Group>();
    for (const auto& [descriptor, speed] : options.fillImages) {
        auto& image = fill.insert(style.newImage(descriptor));
        image.setReferencePoint(options.fillReferencePoint);
        image.setPosition({});
        fillImages_.push_back({image, speed});
    }
    fill.setMask(engine.resources.mask(options.mask));
    fill.setReferencePoint(engine::ReferencePoint::center);
    fill.setPosition(options.fillOffset);

    if (auto foreground = style.newImage(options.foregroundImage))
        insert(std::move(foreground), {});

    // The end states must be known before setValue places the layers. One layer is enough to
    // measure, as all share one size.
    measure(options, fillImages_.back().image.contentBounds().size());
    const auto screen = engine.screen.visible();
    setPosition(options.position.value_or(Point{screen.center().x, screen.top}));
    // Not animated, so layers with a speed of 0 are placed too.
    setValue(options.initialValue);
}

void ZQLoadingBar::measure(const Options& options, engine::Size layer)
{
    // For a layer 200 wide and 20 high, orientation {1, 0} and no insets, a moving bar goes from
    // {-200, 0} to {0, 0}. A scaling one goes from {0.001, 1} to {1, 1}.
    const auto [x, y] = signsOf(options.orientation);
    if (scales()) {
        initial_ = {x > 0 ? kEmptyScale : 1, y > 0 ? kEmptyScale : 1};
        final_ = {x < 0 ? kEmptyScale : 1, y < 0 ? kEmptyScale : 1};
    } else {
        initial_ = {-options.fillInsetLeft - x * layer.width, -options.fillInsetTop - y * layer.height};
        final_ = {options.fillInsetRight, options.fillInsetBottom};
    }
}

void ZQLoadingBar::setValue(double value, bool animate)
{
    // An empty range would divide by zero below. The bar jumps to empty here, even if animation
    // was asked for.
    if (minValue_ == maxValue_) {
        value_ = 0;
        setPercent(0);
        return;
    }
    value_ = value;
    // For a range of 0 to 50, a value of 20 gives 0.4. The range may also run downwards: from 100
    // to 0, a value of 75 gives 0.25.
    setPercent(std::abs((value - minValue_) / (maxValue_ - minValue_)), animate);
}

void ZQLoadingBar::setPercent(double fraction, bool animate)
{
    // Stored first, so that a custom function already reads the new fraction from percent().
    percent_ = fraction;
    if (const auto* show = std::get_if<ShowFraction>(&animation_)) {
        (*show)(*this, fraction, animate);
        return;
    }
    for (std::size_t index = 0; index < fillImages_.size(); ++index)
        moveLayer(index, initial_ + (final_ - initial_) * fraction, animate);
}

void ZQLoadingBar::moveLayer(std::size_t index, Point target, bool animate)
{
    const auto& [image, speedFactor] = fillImages_[index];
    // One key per layer, so a new change replaces that layer's transition and leaves the others
    // running.
    const auto key = std::to_string(index);
    const auto values = scales() ? engine::TweenValues{.xScale = target.x, .yScale = target.y}
                                 : engine::TweenValues{.x = target.x, .y = target.y};
    if (!animate) {
        // A transition still under way would move the layer off the target that is applied next.
        transitions_.cancelTransition(key);
        engine::TweenTracks{image, values, engine::TweenTracks::Direction::to, false}.apply(image, 1);
    } else if (const double speed = speed_ * speedFactor; speed > 0) {
        const Point present = scales() ? Point{image.xScale(), image.yScale()} : image.position();
        // Measured from where the layer is now, even in mid-move: 80 units at a bar speed of 2 and
        // a factor of 0.5 take 80 ms.
        const engine::Milliseconds time{distance(present, target) / speed};
        transitions_.startTransition(key,
                                     tweens_.to(image, values, {.time = time, .transition = transition_}));
    }
}

bool ZQLoadingBar::scales() const
{
    // A custom function is neither kind, so measure gives such a bar positions rather than scales.
    const auto* kind = std::get_if<ZQLoadingBarAnimation>(&animation_);
    return kind && *kind == kLoadingBarAnimationScale;
}

ZQImageBuilder coloredRect(engine::Size size, engine::Color color)
{
    return [size, color] { return std::make_unique<engine::Rect>(size, color); };
}

} // namespace zq
