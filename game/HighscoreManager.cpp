/*
 * Keeps a JSON object in the settings that maps each category to its best total. The constructor
 * makes sure that object exists, reads fall back to 0, and a new total goes to the network first
 * and then into the settings if it is not below the best.
 */
#include "game/HighscoreManager.h"

#include "zqlibrary/economy/Numbers.h"

#include <nlohmann/json.hpp>

#include <array>

namespace kelvane {

using nlohmann::json;

namespace {

struct Leaderboard {
    std::string_view category;
    const char* key;
};

constexpr std::array kLeaderboards{
    Leaderboard{kHighScoreCategoryEasy, kLeaderboardHighScoresEasy},
    Leaderboard{kHighScoreCategoryNormal, kLeaderboardHighScoresNormal},
    Leaderboard{kHighScoreCategoryHard, kLeaderboardHighScoresHard},
};

json highScoresIn(const ZQSettingsFile& settings)
{
    const auto& saved = settings.readJson(kHighScoresSettingsKey);
    // Anything but an object counts as an empty record, so indexing it by category works.
    return saved.is_object() ? saved : json::object();
}

} // namespace

HighScoreManager::HighScoreManager(ZQSettingsFile& settings, ZQGameNetwork& gameNetwork)
    : settings_{settings}, gameNetwork_{gameNetwork}
{
    settings.writeJson(kHighScoresSettingsKey, highScoresIn(settings));
}

int HighScoreManager::getHighScoreForCategory(std::string_view category) const
{
    return nearestInt(
        table::valueAt<double>(settings_.readJson(kHighScoresSettingsKey), category).value_or(0));
}

void HighScoreManager::setHighScoreForCategory(std::string_view category, int total)
{
    for (const auto& leaderboard : kLeaderboards)
        if (leaderboard.category == category)
            gameNetwork_.postHighScore(leaderboard.key, total);

    // A total of 500 against a best of 700 has been posted by now but is not stored.
    if (total < getHighScoreForCategory(category))
        return;
    json highScores = highScoresIn(settings_);
    highScores[std::string{category}] = total;
    settings_.writeJson(kHighScoresSettingsKey, highScores);
}

} // namespace kelvane
