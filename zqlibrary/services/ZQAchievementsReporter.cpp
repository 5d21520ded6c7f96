/*
 * Listens on the event bus for completed achievements and forwards each one to the game network
 * and to the social network, as far as it has an id or an address there.
 */
#include "zqlibrary/services/ZQAchievementsReporter.h"

#include "zqlibrary/economy/ZQAchievementsManager.h"

namespace zq {

ZQAchievementsReporter::ZQAchievementsReporter(engine::EventBus& bus, ZQGameNetwork& gameNetwork, ZQFB& fb)
    : bus_{bus}, gameNetwork_{gameNetwork}, fb_{fb}
{
    init();
}

void ZQAchievementsReporter::init()
{
    listening_ = bus_.subscribe<AchievementsEvent>([this](const AchievementsEvent& event) {
        if (event.phase == AchievementsEvent::Phase::completed)
            for (const auto& achievement : event.achievements)
                report(*achievement);
    });
}

void ZQAchievementsReporter::report(const ZQAchievement& achievement)
{
    if (achievement.achievementID)
        gameNetwork_.unlockAchievement(*achievement.achievementID);
    // didLogin reads a saved flag, so it can hold before this run has logged in; ZQFB then logs in
    // first.
    if (achievement.facebookURL && fb_.didLogin())
        fb_.completeAchievement(*achievement.facebookURL);
}

} // namespace zq
