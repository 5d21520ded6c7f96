/*
 * Slides a fill behind a mask to show progress, one fill at a time. setPercentComplete starts a
 * tween and sets busy_; requests made meanwhile go into actionBuffer_, and finishFill clears the
 * flag and runs what comes next. A level-up is two such fills, up to full and back to 0, with the
 * new text set in between.
 */
#include "zqlibrary/ui/ZQLevelBar.h"

#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/ui/ZQStyleOptions.h"

#include <fmt/format.h>

#include <cmath>

namespace zq {

namespace {

constexpr double kFull = 100;
constexpr engine::Milliseconds kTimePerPercent{12};
constexpr auto kTextAnchor = engine::ReferencePoint::centerRight;

} // namespace

ZQLevelBar::ZQLevelBar(ZQTimer& timer, ZQTransitionImproved& tweens, ZQAudio& audio, Parts parts,
                       const ZQLevelBarOptions& options)
    : tweens_{tweens},
      audio_{audio},
      levelText_{insert(std::move(parts.text)), kTextAnchor},
      minX_{options.minX},
      maxX_{options.maxX},
      currentPercent_{options.initialPercent},
      timers_{timer}
{
    setLevelString(options.initialLevel);

    // The width has to be read here, before the background is moved into the group. Half of it is
    // added so that xOffset marks the left edge.
    const engine::Point barCenter{options.xOffset + parts.background->contentWidth() / 2, options.yOffset};
    insert(std::move(parts.background), barCenter);
    auto& window = insert(std::make_unique<Group>(), barCenter);
    window.setMask(std::move(parts.mask));
    // The window sits at the bar's centre, so minX_ and maxX_ count from there. The mask belongs
    // to the window and stays put while the fill slides.
    fill_ = &window.insert(std::move(parts.fill), {minX_, 0});

    setReferencePoint(engine::ReferencePoint::center);
    // currentPercent_ already holds this value, so the tween gets a time of zero.
    setPercentComplete(options.initialPercent);
}

void ZQLevelBar::setLevelString(int level)
{
    levelText_.setText(fmt::format("LEVEL {:02}", level));
}

void ZQLevelBar::setPercentComplete(double percent, Action callback)
{
    setPercentComplete({.percent = percent, .callback = std::move(callback)});
}

void ZQLevelBar::setPercentComplete(const Fill& fill)
{
    // The request is copied whole into the buffer and starts from the beginning when its turn
    // comes.
    if (busy_) {
        addCallbackToActionBuffer([this, fill] { setPercentComplete(fill); });
        return;
    }

    busy_ = true;
    transitions_.cancelAllTransitions();
    timers_.stopAllTimers();
    // With minX_ at -100 and maxX_ at 0, 70 percent lies at -30. Coming from 20 percent, the way
    // takes 12 * 50 = 600 ms. A lower percent than the current one gives a negative time, which is
    // how the bar drops instead of sliding.
    transitions_.startTransition("kFillTransition",
                                 tweens_.to(*fill_, {.x = std::lerp(minX_, maxX_, fill.percent / kFull)},
                                            {.time = kTimePerPercent * (fill.percent - currentPercent_),
                                             .onComplete = [this, fill] { finishFill(fill); }}));
    if (fill.sound) {
        sounds_.insert(*fill.sound);
        audio_.playSound(*fill.sound, {.volume = fill.soundVolume});
    }
    // Set only now, since the time above is worked out from the old value.
    currentPercent_ = fill.percent;
}

void ZQLevelBar::finishFill(const Fill& fill)
{
    // Cleared before the next action runs, or a fill started by that action would be put back into
    // the buffer.
    busy_ = false;
    if (const Action next = fill.callback ? fill.callback : getCallbackFromActionBuffer())
        next();
    if (fill.sound)
        audio_.stopSound(*fill.sound);
}

void ZQLevelBar::levelUp(int level, Action callback)
{
    levelUp({.level = level, .callback = std::move(callback)});
}

void ZQLevelBar::levelUp(const LevelUp& rise)
{
    setPercentComplete({.percent = kFull,
                        .callback = [this, rise] { finishLevelUp(rise); },
                        .sound = rise.barSound,
                        .soundVolume = rise.barSoundVolume});
}

// Runs as the callback of the full fill, when busy_ is already clear, so the drop to 0 starts at
// once. Fills that rise.callback asks for then queue behind that drop.
void ZQLevelBar::finishLevelUp(const LevelUp& rise)
{
    if (rise.sound)
        audio_.playSound(*rise.sound, {.volume = rise.soundVolume});
    setLevelString(rise.level);
    setPercentComplete(0);
    if (rise.callback)
        rise.callback();
}

ZQLevelBar::Action ZQLevelBar::getCallbackFromActionBuffer()
{
    if (actionBuffer_.empty())
        return {};
    Action oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

void ZQLevelBar::stop()
{
    timers_.stopAllTimers();
    transitions_.cancelAllTransitions();
    stopAllSounds();
    // finishFill normally clears the flag, but the fill it belongs to has just been cancelled.
    busy_ = false;
    actionBuffer_.clear();
}

void ZQLevelBar::stopAllSounds()
{
    for (const std::string& sound : sounds_)
        audio_.stopSound(sound);
}

} // namespace zq
