/*
 * Animates a text with one tween that lifts, enlarges and fades it together. Completion and
 * `stop()` both end in `onCompleteAnimation()`, so each `play()` calls back at most once.
 */
#include "zqlibrary/extras/ZQAnimatedLabel.h"

#include <utility>

namespace zq {

namespace {

constexpr engine::Milliseconds kFloatTime{500};
constexpr double kRise = 20;
constexpr double kFinalScale = 1.2;

} // namespace

ZQAnimatedLabel::ZQAnimatedLabel(const ZQStyle& style, ZQTransitionImproved& tweens,
                                 const ZQScreenDimensions& screen, const Options& options)
    : tweens_{tweens}
{
    // Inserted first, so that the shadow lies behind the text.
    if (options.shadowStyle)
        insert(style.newText({.style = *options.shadowStyle, .label = options.label}), options.shadowOffset);
    insert(style.newText({.style = options.defaultStyle, .label = options.label}));
    setReferencePoint(engine::ReferencePoint::center);
    setPosition(options.position.value_or(screen.center()));
}

void ZQAnimatedLabel::play(std::function<void()> callback)
{
    callback_ = std::move(callback);
    transitions_.startTransition(tweens_.to(
        *this, {.y = y() - kRise, .xScale = kFinalScale, .yScale = kFinalScale, .alpha = 0},
        {.time = kFloatTime, .transition = easing::inQuad, .onComplete = [this] { onCompleteAnimation(); }}));
}

void ZQAnimatedLabel::stop()
{
    // Cancelled before the callback runs, or a label played again from there would lose its new
    // tween.
    transitions_.cancelAllTransitions();
    onCompleteAnimation();
}

void ZQAnimatedLabel::onCompleteAnimation()
{
    // Cleared first, so that the callback can play the label again.
    if (const auto callback = std::exchange(callback_, nullptr))
        callback();
}

void ZQAnimatedLabel::onRemoved()
{
    // The tween's completion handler holds `this`, so it must not run on after the label is
    // removed.
    transitions_.cancelAllTransitions();
}

} // namespace zq
