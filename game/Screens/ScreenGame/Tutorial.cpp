/*
 * Animates the tutorial hints by chaining tweens: the callback at the end of one tween starts the
 * next, so a hint repeats without a timer. The tweens go through Tutorial::move, which files each
 * under a key in one shared set of transitions, and that set is what stop, pause and resume act
 * on.
 */
#include "game/Screens/ScreenGame/Tutorial.h"

#include <utility>

namespace kelvane {

using engine::Milliseconds;
using engine::Point;

Tutorial::Tutorial(ZQ& zq, const ZQImageDescriptor& image)
    : tweens_{zq.transitionImproved}, image_{insert(zq.style.newImage(image), {})}
{
}

void Tutorial::move(const char* key, const engine::TweenValues& values, ZQTweenOptions options)
{
    transitions_.startTransition(key, tweens_.to(image_, values, std::move(options)));
}

SwayTutorial::SwayTutorial(ZQ& zq, const ZQImageDescriptor& image, Point amplitude, double speed)
    : Tutorial{zq, image}, amplitude_{amplitude}, legTime_{engine::distance({}, amplitude) / speed}
{
}

void SwayTutorial::play()
{
    // The first leg has to start at the origin, because legTime_ was worked out from there.
    image().setPosition({});
    swayTo(amplitude_);
}

void SwayTutorial::stop()
{
    Tutorial::stop();
    image().setPosition({});
}

void SwayTutorial::swayTo(Point end)
{
    // Later legs run from end to end in the same time as the first. With an amplitude of 5 and a
    // speed of 0.02, each takes 250 ms, for 5 units at first and 10 from then on.
    move("sway", {.x = end.x, .y = end.y}, {.time = legTime_, .onComplete = [this, end] { swayTo(-end); }});
}

// The base is built first, so handImage is read before the options are moved from.
SwipeTutorial::SwipeTutorial(ZQ& zq, Options options)
    : Tutorial{zq, options.handImage}, options_{std::move(options)}
{
    image().setPosition({options_.xInitial, options_.yInitial});
}

void SwipeTutorial::play(int repeats)
{
    const Point start{options_.xInitial, options_.yInitial};
    const Milliseconds time{engine::distance(start, {options_.xFinal, options_.yFinal}) / options_.speed};
    const auto repeat = [this, repeats] {
        // play(2) leads to play(1) and then play(0), three passes in all. A negative count is
        // handed on unchanged and so never reaches zero.
        if (repeats != 0)
            play(repeats < 0 ? repeats : repeats - 1);
    };
    // The descent can reuse the key "y" because the rise has ended by then. The sideways move
    // needs a key of its own, or it would end the vertical one.
    const auto land = [this, time] {
        move("y", {.y = options_.yInitial}, {.time = time / 2, .transition = easing::inQuad});
    };

    image().setPosition(start);
    move("x", {.x = options_.xFinal}, {.time = time, .onComplete = repeat});
    move("y", {.y = options_.yFinal}, {.time = time / 2, .transition = easing::outQuad, .onComplete = land});
}

std::unique_ptr<SwayTutorial> newTapTutorial(ZQ& zq, double yAmplitude, double speed)
{
    return std::make_unique<SwayTutorial>(zq, kHudSheet.frame("tap"), Point{0, yAmplitude}, speed);
}

std::unique_ptr<SwayTutorial> newPowerBarTutorial(ZQ& zq, double xAmplitude, double speed)
{
    auto hint = std::make_unique<SwayTutorial>(zq, kHudSheet.frame("hand"), Point{xAmplitude, 0}, speed);
    hint->image().setRotation(103);
    hint->setScale(0.85);
    return hint;
}

std::unique_ptr<SwipeTutorial> newAttackTutorial(ZQ& zq)
{
    return std::make_unique<SwipeTutorial>(zq, SwipeTutorial::Options{});
}

std::unique_ptr<SwipeTutorial> newDefenseTutorial(ZQ& zq)
{
    return std::make_unique<SwipeTutorial>(
        zq, SwipeTutorial::Options{.xInitial = -90, .xFinal = 117, .yInitial = 40, .yFinal = 55});
}

std::unique_ptr<SwipeTutorial> newCounterTutorial(ZQ& zq)
{
    return newAttackTutorial(zq);
}

} // namespace kelvane
