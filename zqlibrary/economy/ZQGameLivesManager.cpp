/*
 * Clamps each new count to the configured range and announces the outcome on the bus, `changed`
 * before `ended`.
 */
#include "zqlibrary/economy/ZQGameLivesManager.h"

#include "engine/core/EventBus.h"

#include <algorithm>

namespace zq {

ZQGameLivesManager::ZQGameLivesManager(engine::EventBus& bus, const Options& options)
    : bus_{bus}, options_{options}, lives_{options.lives}
{
    // `lives_` already holds the unclamped start value, so `changed` goes out only if clamping
    // alters it: 5 lives with a maximum of 3.
    setLives(options.lives);
}

void ZQGameLivesManager::setLives(double lives)
{
    const double clamped = std::max(minLives(), std::min(lives, maxLives()));
    if (clamped != lives_) {
        lives_ = clamped;
        announce(LivesEvent::Phase::changed);
    }
    if (clamped == minLives())
        announce(LivesEvent::Phase::ended);
}

void ZQGameLivesManager::announce(LivesEvent::Phase phase) const
{
    bus_.dispatch(
        LivesEvent{.phase = phase, .target = this, .lives = lives_, .initialLives = initialLives()});
}

} // namespace zq
