/*
 * Keeps the achievements, decides which are open, and passes posted events to them. `load` merges
 * the configuration with the file, `updateCurrentAchievements` picks open ones from the current
 * level and indexes them by event name, and `postEvent` looks up that index and completes those
 * whose conditions hold. The buffer and `achievements_` share the same objects, so progress made
 * through the buffer is what `save` writes, until a reset replaces `achievements_`. The current
 * level lives in the settings and not in the achievements file. Completing an achievement does not
 * move the level: that takes a call of `updateLevel`, and a forced rebuild then fills the buffer
 * anew.
 */
#include "zqlibrary/economy/ZQAchievementsManager.h"

#include "zqlibrary/economy/ZQAchievementRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace zq {

using nlohmann::json;

namespace {

// Copies the pointers, so the result shares its achievements with the source. The projection
// dereferences them, which lets the condition be a plain member such as
// `&ZQAchievement::completed`.
template <typename Condition>
ZQAchievementList thoseOf(const ZQAchievementList& achievements, Condition condition)
{
    ZQAchievementList chosen;
    std::ranges::copy_if(achievements, std::back_inserter(chosen), condition,
                         [](const auto& achievement) -> ZQAchievement& { return *achievement; });
    return chosen;
}

} // namespace

ZQAchievementsManager::ZQAchievementsManager(ZQTableToFile& store, ZQSettingsFile& settings,
                                             const ZQGameNetwork& gameNetwork, ZQAnalytics& analytics,
                                             engine::EventBus& bus, engine::System& system,
                                             const std::optional<ZQAchievementsManagerConfig>& config)
    : store_{store},
      settings_{settings},
      gameNetwork_{gameNetwork},
      analytics_{analytics},
      bus_{bus},
      config_{config.value_or(ZQAchievementsManagerConfig{})},
      saved_{std::make_unique<json>(store.load(kFileName, json::array()))},
      autosave_{onSuspendOrExit(bus, [this] { save(); })}
{
    load();
    // Without a configuration the saved achievements are loaded but not cleaned or written back
    // here, and the buffer size of 0 lets none open.
    if (!config) {
        system.print("WARNING : ZQAchievementsManager : init - configZQAchievementsManager not found!");
        return;
    }
    clean();
    save();
    // Called for its side effect: it writes level 0 to the settings if they have none.
    getCurrentLevel();
}

ZQAchievementsManager::~ZQAchievementsManager() = default;

void ZQAchievementsManager::postEvent(std::string_view name, const ZQAchievementValue& value)
{
    const auto& index = getCurrentAchievements().index;
    const auto listeners = index.find(name);
    if (listeners == index.end())
        return;

    // Completion waits until the loop is over, because listeners of the event may rebuild the
    // buffer, which would destroy the list being walked.
    ZQAchievementList completed;
    // An achievement with an `achievementID` goes on taking events until the service reports it
    // unlocked, even if its own `completed` is already set.
    for (const auto& achievement : listeners->second)
        if (!isDone(*achievement) && achievement->takeEvent(name, value))
            completed.push_back(achievement);
    if (!completed.empty())
        complete(completed);
}

void ZQAchievementsManager::clean()
{
    for (const auto& achievement : achievements_)
        achievement->clean();
}

void ZQAchievementsManager::reset()
{
    *saved_ = json::array();
    // With `saved_` emptied first, this gives the configured achievements alone, as new objects.
    // Those still in the buffer are the old ones, which `save` no longer writes.
    load();
    save();
    setCurrentLevel(0);
}

int ZQAchievementsManager::getCurrentLevel()
{
    const int level = settings_.read<int>(kCurrentLevelKey).value_or(0);
    setCurrentLevel(level);
    return level;
}

void ZQAchievementsManager::updateLevel()
{
    const auto achievements = getAchievementsForLevel(getCurrentLevel());
    // The check for an empty list matters because `all_of` holds for one: past the last configured
    // level, every call would raise the level again.
    if (achievements.empty() ||
        !std::ranges::all_of(achievements, [this](const auto& achievement) { return isDone(*achievement); }))
        return;
    settings_.increment(kCurrentLevelKey);
    bus_.dispatch(AchievementsEvent{.phase = AchievementsEvent::Phase::levelup});
}

ZQAchievementList ZQAchievementsManager::getAchievementsForLevel(int level) const
{
    return thoseOf(achievements_,
                   [level](const ZQAchievement& achievement) { return achievement.level == level; });
}

const ZQAchievementsManager::Current& ZQAchievementsManager::getCurrentAchievements(bool force)
{
    if (force || !current_)
        updateCurrentAchievements();
    return *current_;
}

ZQAchievementList ZQAchievementsManager::getCurrentCompletedAchievements()
{
    return thoseOf(getCurrentAchievements().buffer, &ZQAchievement::completed);
}

void ZQAchievementsManager::updateCurrentAchievements()
{
    // Starts from an empty buffer and index; the names refer to the new content of `current_`, so
    // filling them fills it.
    auto& [buffer, index] = current_.emplace();
    for (const auto& achievement : getAchievementsForLevel(getCurrentLevel())) {
        // Achievements open in the order of the list. With a size of 3 and five in the level, the
        // first of them completed, the second to the fourth open.
        if (buffer.size() == config_.achievementsBufferSize)
            break;
        // Goes by the flag and not by `isDone`, so one that is completed here but not yet unlocked
        // at the service does not take up a place.
        if (achievement->completed)
            continue;
        buffer.push_back(achievement);
        // Each name comes once, so an achievement stands once in a list and does not take the same
        // event twice.
        for (const auto& name : achievement->eventNames())
            index[name].push_back(achievement);
        // `open` is saved with the achievement, so the opening is recorded the first time and not
        // after every rebuild or restart.
        if (!std::exchange(achievement->open, true))
            record("objectiveOpen", *achievement);
    }
}

void ZQAchievementsManager::load()
{
    // Saved records are matched to configured achievements by position alone. Inserting or
    // reordering configured achievements would lay old progress over the wrong ones; new ones
    // belong at the end. Records beyond the configuration start from defaults.
    auto achievements = config_.achievements;
    achievements.resize(std::max(achievements.size(), saved_->size()));

    bool sound = true;
    // `&=` does not stop at the first damaged record, so the remaining ones are read too.
    for (std::size_t position = 0; position < saved_->size(); ++position)
        sound &= readAchievement((*saved_)[position], achievements[position]);
    // Has to come before the next `save`, which writes to the same file name.
    if (!sound)
        store_.keepDamaged(kFileName);

    achievements_.clear();
    for (auto& achievement : achievements)
        achievements_.push_back(std::make_shared<ZQAchievement>(std::move(achievement)));
}

void ZQAchievementsManager::save()
{
    // Same positions as in `load`. `saved_` grows by a record where there are more achievements
    // than it holds.
    for (std::size_t position = 0; position < achievements_.size(); ++position)
        writeAchievement(*achievements_[position], (*saved_)[position]);
    store_.write(*saved_, kFileName);
}

bool ZQAchievementsManager::isDone(const ZQAchievement& achievement) const
{
    // No answer from the service counts as not done.
    return achievement.achievementID
               ? gameNetwork_.isAchievUnlocked(*achievement.achievementID).value_or(false)
               : achievement.completed;
}

void ZQAchievementsManager::complete(const ZQAchievementList& achievements)
{
    // The flags are set before the dispatch, so that listeners find every achievement of the event
    // completed.
    for (const auto& achievement : achievements) {
        achievement->completed = true;
        record("objectiveComplete", *achievement);
    }
    bus_.dispatch(
        AchievementsEvent{.phase = AchievementsEvent::Phase::completed, .achievements = achievements});
}

void ZQAchievementsManager::record(std::string event, const ZQAchievement& achievement)
{
    // The ID, if there is one, is appended after a dash: "objectiveOpen" with the ID "a1" becomes
    // "objectiveOpen-a1".
    if (achievement.achievementID)
        event += "-" + *achievement.achievementID;
    analytics_.recordEvent(event);
}

} // namespace zq
