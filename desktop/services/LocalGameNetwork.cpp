/*
 * Keeps scores and achievement percentages in two maps, shows them in alerts, and writes both to a
 * file when either is recorded. open, reached through signIn or start, loads the file once; until
 * then scores are ignored, unlocks are reported as not recorded, and the show methods do nothing.
 */
#include "desktop/services/LocalGameNetwork.h"

#include "desktop/services/Titles.h"
#include "engine/Engine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <vector>

namespace desktop {

namespace {

constexpr double kComplete = 100;

std::string listOr(const std::vector<std::string>& lines, std::string_view whenEmpty)
{
    return lines.empty() ? std::string{whenEmpty} : fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace

LocalGameNetwork::LocalGameNetwork(engine::Engine& engine)
    : timers_{engine.timers},
      dialogs_{engine.dialogs},
      system_{engine.system},
      file_{engine.files, engine.system, kFile}
{
}

engine::Subscription LocalGameNetwork::signIn(Listener listener)
{
    open();
    return timers_.after({}, [listener = std::move(listener)] { listener(true); });
}

void LocalGameNetwork::start(const Credentials&)
{
    open();
}

void LocalGameNetwork::submitScore(const Score& score)
{
    if (!started_)
        return;

    const Best best{.value = static_cast<double>(score.value),
                    .text = score.displayText.empty() ? std::to_string(score.value) : score.displayText};
    const auto week = currentWeek();
    const auto [entry, isNew] = boards_.try_emplace(score.leaderboard, Board{best, best, week});
    auto& board = entry->second;
    // A score that does not beat this week's best cannot beat the all-time best either, so there
    // is nothing to save.
    if (!isNew && board.week == week && best.value <= board.ofWeek.value)
        return;

    // With 900 of all time and 700 this week, a score of 800 raises only the week's best. In a new
    // week even 300 becomes the week's best, and 900 stays.
    board = {
        .allTime = best.value > board.allTime.value ? best : board.allTime, .ofWeek = best, .week = week};
    save();
}

void LocalGameNetwork::unlockAchievement(const Unlock& unlock, Listener listener)
{
    const bool recorded = started_ && record(unlock);
    if (listener)
        timers_.post([listener = std::move(listener), recorded] { listener(recorded); });
}

void LocalGameNetwork::showLeaderboards(const LeaderboardView& view)
{
    if (!started_)
        return;

    const bool weekly = view.timeScope == TimeScope::week;
    std::vector<std::string> lines;
    // When no leaderboard is named, value_or compares each identifier with itself and so lets all
    // through. The weekly view skips a board whose week has passed, since its ofWeek is out of
    // date.
    for (const auto& [identifier, board] : boards_)
        if (view.leaderboard.value_or(identifier) == identifier && (!weekly || board.week == currentWeek()))
            lines.push_back(
                fmt::format("{}: {}", titleOf(identifier), (weekly ? board.ofWeek : board.allTime).text));
    dialogs_.showAlert(
        {.title = weekly ? "Best of this week" : "Leaderboards", .message = listOr(lines, "No scores yet.")});
}

void LocalGameNetwork::showAchievements()
{
    if (!started_)
        return;

    std::vector<std::string> lines;
    lines.reserve(percentComplete_.size());
    // record keeps a percentage above 100 as it is, so 120 is brought down to 100 only for
    // display.
    for (const auto& [identifier, percent] : percentComplete_)
        lines.push_back(fmt::format("{}: {:.0f}%", titleOf(identifier), std::clamp(percent, 0.0, kComplete)));
    dialogs_.showAlert({.title = "Achievements", .message = listOr(lines, "No achievements yet.")});
}

void LocalGameNetwork::open()
{
    if (std::exchange(started_, true))
        return;

    // A missing or mistyped field throws, so the boards wait in a local map until the achievements
    // have been read too. Either both members change or neither does.
    file_.load([this](const nlohmann::json& content) {
        const auto readBest = [](const nlohmann::json& best) {
            return Best{best.at("value").get<double>(), best.at("text").get<std::string>()};
        };
        std::map<std::string, Board> boards;
        for (const auto& [identifier, board] : content.at("leaderboards").items())
            boards[identifier] = {readBest(board.at("allTime")), readBest(board.at("ofWeek")),
                                  board.at("week").get<double>()};
        percentComplete_ = content.at("achievements").get<std::map<std::string, double>>();
        boards_ = std::move(boards);
    });
}

bool LocalGameNetwork::save()
{
    const auto toJson = [](const Best& best) {
        return nlohmann::json{{"value", best.value}, {"text", best.text}};
    };
    // open reads these same keys back, so the two must change together. Starting from an object
    // stores an empty set of boards as an empty object, not as null.
    auto boards = nlohmann::json::object();
    for (const auto& [identifier, board] : boards_)
        boards[identifier] = {
            {"allTime", toJson(board.allTime)}, {"ofWeek", toJson(board.ofWeek)}, {"week", board.week}};
    return file_.save({{"leaderboards", boards}, {"achievements", percentComplete_}});
}

double LocalGameNetwork::currentWeek() const
{
    // The epoch fell on a Thursday, and weeks begin on Mondays.
    const auto sinceMonday = system_.wallClock().time_since_epoch() + std::chrono::days{3};
    // Day 3 after the epoch, a Sunday, gives 6 and so week 0; day 4, a Monday, gives 7 and so week
    // 1.
    return static_cast<double>(std::chrono::floor<std::chrono::weeks>(sinceMonday).count());
}

bool LocalGameNetwork::record(const Unlock& unlock)
{
    auto& percent = percentComplete_[unlock.identifier];
    // This must be worked out before percent is raised. A step from 60 to 100 completes, a second
    // 100 does not, and a later 40 leaves the higher value in place.
    const bool completes = percent < kComplete && unlock.percentComplete >= kComplete;
    percent = std::max(percent, unlock.percentComplete);
    if (completes && unlock.showsCompletionBanner)
        system_.print(fmt::format("Achievement unlocked: {}", titleOf(unlock.identifier)));
    return save();
}

} // namespace desktop
