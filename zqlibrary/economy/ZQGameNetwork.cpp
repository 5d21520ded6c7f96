/*
 * Sends scores and achievement unlocks to Game Center on iOS, or elsewhere to OpenFeint if it is
 * configured. The mode is chosen once, at construction. An unlock passes through two flags of its
 * database row: `unlocked` is set on request, `sent` only when Game Center confirms. Rows with the
 * first flag but not the second go through `unlockAchievement` again at each successful sign-in.
 */
#include "zqlibrary/economy/ZQGameNetwork.h"

#include "engine/core/Error.h"

namespace zq {

// `mode_` reads the member `config_`, since the parameter has been moved from by then. So
// `config_` must stay declared before `mode_`.
ZQGameNetwork::ZQGameNetwork(engine::GameNetwork& service, ZQDB& db, const ZQDevices& platform,
                             ZQGameNetworkConfig config)
    : service_{service},
      db_{db},
      config_{std::move(config)},
      mode_{platform.ios        ? Mode::gameCenter
            : config_.openfeint ? Mode::openFeint
                                : Mode::none}
{
    loadAchievements();
}

std::optional<bool> ZQGameNetwork::isAchievUnlocked(const std::string& id) const
{
    const auto flags = flagsOf(id);
    return flags ? std::optional{flags->unlocked} : std::nullopt;
}

void ZQGameNetwork::unlockAchievement(const std::string& id, std::function<void()> callback)
{
    const auto entry = config_.achievements.find(id);
    // This also drops a resend for a row whose achievement is no longer configured.
    if (entry == config_.achievements.end())
        return;
    const auto& achievement = entry->second;

    const auto flags = flagsOf(id).value_or(Flags{});
    // Recorded before anything is sent, so the unlock outlasts a failed or unanswered request.
    if (!flags.unlocked)
        db_.execute("UPDATE achievements SET unlocked = 1 WHERE id = ?", {id});

    // Once `sent` is set, a further call sends nothing and its callback is not called.
    if (mode_ == Mode::gameCenter && achievement.gamecenterID && !flags.sent) {
        service_.unlockAchievement(
            {.identifier = *achievement.gamecenterID, .percentComplete = 100, .showsCompletionBanner = true},
            lifetime_.guard([this, id, callback = std::move(callback)](bool confirmed) {
                // `sent` stays 0, which leaves the row for the next sign-in to resend.
                if (!confirmed)
                    return;
                db_.execute("UPDATE achievements SET sent = 1 WHERE id = ?", {id});
                if (callback)
                    callback();
            }));
    } else if (mode_ == Mode::openFeint && achievement.openfeintID) {
        // No reply is handled here, so `sent` stays 0 and each further call sends the unlock
        // again.
        service_.unlockAchievement({.identifier = *achievement.openfeintID}, {});
    }
}

void ZQGameNetwork::postHighScore(const std::string& boardKey, int score)
{
    engine::require(!boardKey.empty(), "ERROR : ZQGameNetwork : postHighScore - boardID cannot be nil");
    // Checked before the mode, so an unknown key stops the program even where no service would
    // take the score.
    engine::require(config_.leaderboards.contains(boardKey),
                    "ERROR : ZQGameNetwork : postHighScore - No leaderboard was found with boardID " +
                        boardKey);

    const auto& board = config_.leaderboards.at(boardKey);
    if (mode_ == Mode::openFeint && board.openfeintID)
        service_.submitScore({.leaderboard = *board.openfeintID,
                              .value = score,
                              .displayText = std::to_string(score) + " pts"});
    else if (mode_ == Mode::gameCenter && board.gamecenterID)
        service_.submitScore({.leaderboard = *board.gamecenterID, .value = score});
}

void ZQGameNetwork::showLeaderboard(const std::optional<std::string>& boardKey)
{
    // An absent key and an unknown one both end up as `end()`, and so show all boards.
    const auto board = boardKey ? config_.leaderboards.find(*boardKey) : config_.leaderboards.end();
    if (mode_ == Mode::gameCenter && board != config_.leaderboards.end() && board->second.gamecenterID)
        service_.showLeaderboards(
            {.leaderboard = board->second.gamecenterID, .timeScope = engine::GameNetwork::TimeScope::week});
    else
        service_.showLeaderboards({});
}

void ZQGameNetwork::loadAchievements()
{
    db_.execute("CREATE TABLE IF NOT EXISTS achievements "
                "(id TEXT PRIMARY KEY, name TEXT, points INT, unlocked, sent)");
    // Existing rows are ignored, which keeps their flags across launches. A name or points value
    // changed in the configuration does not reach them either.
    for (const auto& [id, achievement] : config_.achievements)
        db_.execute(
            "INSERT OR IGNORE INTO achievements (id, name, points, unlocked, sent) VALUES (?, ?, ?, 0, 0)",
            {id, achievement.name, std::int64_t{achievement.points}});

    if (mode_ == Mode::gameCenter) {
        // Comes after the table is filled, because the resend reads its rows.
        signIn_ = service_.signIn([this](bool signedIn) {
            if (signedIn)
                resendUnlocks();
        });
    } else if (mode_ == Mode::openFeint) {
        service_.start(*config_.openfeint);
    }
}

void ZQGameNetwork::resendUnlocks()
{
    // The resend carries no callback, so one passed with the earlier, unconfirmed unlock is not
    // called by a later confirmation.
    for (const auto& row : db_.query("SELECT id FROM achievements WHERE unlocked = 1 AND sent = 0"))
        if (const auto id = row.text(0))
            unlockAchievement(*id);
}

std::optional<ZQGameNetwork::Flags> ZQGameNetwork::flagsOf(const std::string& id) const
{
    const auto rows = db_.query("SELECT unlocked, sent FROM achievements WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    // Any value other than 1 counts as not set.
    return Flags{.unlocked = rows.front().number(0) == 1.0, .sent = rows.front().number(1) == 1.0};
}

} // namespace zq
