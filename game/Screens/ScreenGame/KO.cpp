/*
 * Plays the banner as two delayed letter transitions over a sprite, and shakes another object as
 * each letter lands. The transitions belong to the banner, and stop cancels them. A shake that has
 * begun belongs to its target and runs on frame events, so stop does not touch it.
 */
#include "game/Screens/ScreenGame/KO.h"

#include "game/Sheets.h"
#include "game/Sprites/SpriteWoosh.h"

namespace kelvane {

namespace {

constexpr int kShakeFrames = 10;

/// The target holds the shake, so that it comes to rest whatever becomes of the banner.
void shake(engine::Engine& engine, engine::DisplayObject& target)
{
    const auto offset = [&engine] {
        return static_cast<double>(engine.random.integer(-KO::kShakeAmplitude, KO::kShakeAmplitude));
    };
    // The handler must be able to end its own subscription, so that lives on the heap. The handler
    // takes it by reference, because a shared pointer inside it would keep itself alive.
    const auto shaking = std::make_shared<engine::Subscription>();
    *shaking = engine.bus.subscribe<engine::FrameEvent>(
        [&target, &shaking = *shaking, offset, framesLeft = kShakeFrames](const engine::FrameEvent&) mutable {
            target.setPosition({offset(), offset()});
            // The tenth frame puts the target back at the origin, so nine frames show an offset.
            if (--framesLeft == 0) {
                target.setPosition({});
                shaking.reset();
            }
        });
    target.keep(engine::Subscription{[shaking] { shaking->reset(); }});
}

} // namespace

KO::KO(ZQ& zq)
    : zq_{zq},
      wooshSprite_{insert(newSpriteWoosh(zq.util), {20, 0})},
      letterK_{insert(zq.style.newImage(kGameSheet.frame("k")), {-65, 0})},
      letterO_{insert(zq.style.newImage(kGameSheet.frame("o")), {65, 0})}
{
    stop();
}

void KO::play(engine::DisplayObject& shakeTarget)
{
    stop();
    wooshSprite_.setVisible(true);
    pop(letterK_, 0ms, shakeTarget);
    // K lands after 125 ms and O after 375 ms, its delay of 250 plus the same 125, and each
    // landing starts its own shake.
    pop(letterO_, 250ms, shakeTarget);
    wooshSprite_.play();
}

void KO::stop()
{
    transitions_.cancelAllTransitions();
    for (auto* letter : {&letterK_, &letterO_}) {
        letter->setAlpha(0);
        letter->setScale(1);
    }
    wooshSprite_.setVisible(false);
}

void KO::pop(engine::DisplayObject& letter, engine::Milliseconds delay, engine::DisplayObject& shakeTarget)
{
    // The letter shrinks from 1.5 to the scale it has now, which is why stop sets that back to 1.
    // It turns visible only when its delay is over, so O stays hidden while K lands.
    transitions_.startTransition(zq_.transitionImproved.from(
        letter, {.xScale = 1.5, .yScale = 1.5},
        {.time = 125ms,
         .delay = delay,
         .onFrac = {.fraction = 0, .listener = [&letter] { letter.setAlpha(1); }},
         .onComplete = shakeTarget.guard([this, &shakeTarget] { shake(zq_.engine, shakeTarget); })}));
}

} // namespace kelvane
