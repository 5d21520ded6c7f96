/*
 * Checks which requests leave the game for each platform and setting, and how an unlock is
 * remembered until the service confirms it. A scripted service records the requests and keeps the
 * listeners, so a test decides when and how sign-in and unlock are answered. Launching again makes
 * a new service but keeps the files, which is how an unconfirmed unlock reaches the next launch.
 * The last test covers the bucketing of scores and play counts on its own.
 */
#include "zqlibrary/economy/ZQGameNetwork.h"

#include "tests/zqlibrary/economy/EconomyTest.h"
#include "zqlibrary/economy/ZQScoreNormalizer.h"

#include <fmt/format.h>

namespace zq {
namespace {

using test::Lines;

/// Notes its requests, and leaves the answers to the test.
struct ScriptedService : engine::GameNetwork {
    Lines requests;
    // Filled by signIn. A later call replaces the listener, so only the latest can be answered.
    Listener answerSignIn;
    Listener answerUnlock;

    engine::Subscription signIn(Listener listener) override
    {
        answerSignIn = std::move(listener);
        return {};
    }
    void start(const Credentials& credentials) override { requests.push_back("start " + credentials.appId); }
    void submitScore(const Score& score) override
    {
        // The quotes make an empty display text visible as ''.
        requests.push_back(
            fmt::format("score {} {} '{}'", score.leaderboard, score.value, score.displayText));
    }
    void unlockAchievement(const Unlock& unlock, Listener listener) override
    {
        requests.push_back("unlock " + unlock.identifier);
        answerUnlock = std::move(listener);
    }
    void showLeaderboards(const LeaderboardView& view) override
    {
        requests.push_back("show " + view.leaderboard.value_or("all") +
                           (view.timeScope == TimeScope::week ? " weekly" : ""));
    }
    void showAchievements() override {}
};

// The quote, semicolon and dashes would break an SQL statement that had the name pasted into its
// text, so finding this achievement again shows that it is handled as plain data.
constexpr char kHero[] = "hero'; --";

struct Network : test::Foundation {
    explicit Network(test::Harness& app, bool openfeint = false)
        : Foundation{app},
          network{service,
                  db,
                  platform,
                  {.achievements = {{kHero, {.gamecenterID = "gc.hero", .openfeintID = "of.hero"}}},
                   .leaderboards = {{"best", {.gamecenterID = "gc.best", .openfeintID = "of.best"}}},
                   .openfeint =
                       openfeint ? std::optional{ScriptedService::Credentials{.appId = "7"}} : std::nullopt}}
    {
    }

    // The service and the database come before the network, which takes both in its constructor.
    ScriptedService service;
    ZQDB db{engine.files, engine.system};
    ZQGameNetwork network;
};

using ZQGameNetworkTest = test::EconomyTest<Network>;

TEST_F(ZQGameNetworkTest, EachModeSpeaksToItsOwnService)
{
    // The first mode uses the gamecenterID values and sends no start, even with credentials given.
    // The second starts with the app ID, uses the openfeintID values and adds a display text. The
    // third sends neither scores nor unlocks. The unknown achievement causes no request, and the
    // unknown leaderboard shows all of them.
    const struct {
        const char* platform;
        bool openfeint;
        Lines requests;
    } modes[]{
        {"iPhone OS", true, {"score gc.best 5 ''", "unlock gc.hero", "show gc.best weekly", "show all"}},
        {"Android", true, {"start 7", "score of.best 5 '5 pts'", "unlock of.hero", "show all", "show all"}},
        {"Android", false, {"show all", "show all"}},
    };
    for (const auto& mode : modes) {
        app.system.platform = mode.platform;
        auto& network = launch(mode.openfeint).network;
        network.postHighScore("best", 5);
        network.unlockAchievement(kHero);
        network.unlockAchievement("nobody");
        network.showLeaderboard("best");
        network.showLeaderboard("worst");
        EXPECT_EQ(game->service.requests, mode.requests);
        // The unlock is known locally although the service has confirmed nothing. An unknown
        // achievement gives no value rather than false.
        EXPECT_EQ(network.isAchievUnlocked(kHero), true);
        EXPECT_EQ(network.isAchievUnlocked("nobody"), std::nullopt);
    }
    // Showing an unknown leaderboard falls back, but posting to one stops the program, even in
    // this last mode, which sends no scores.
    EXPECT_THAT([this] { game->network.postHighScore("worst", 5); },
                test::stopsWith(
                    "ERROR : ZQGameNetwork : postHighScore - No leaderboard was found with boardID worst"));
}

TEST_F(ZQGameNetworkTest, AnUnlockIsSentAtEverySignInUntilItIsConfirmed)
{
    app.system.platform = "iPhone OS";
    int callbacks = 0;
    EXPECT_EQ(launch().network.isAchievUnlocked(kHero), false);
    game->network.unlockAchievement(kHero, [&] { ++callbacks; });
    // A refused unlock runs no callback and stays due.
    game->service.answerUnlock(false);
    EXPECT_EQ(callbacks, 0);

    // A failed sign-in sends nothing. The successful one sends the unlock left over from the
    // launch before.
    launch().service.answerSignIn(false);
    EXPECT_EQ(game->service.requests, Lines{});
    game->service.answerSignIn(true);
    EXPECT_EQ(game->service.requests, Lines{"unlock gc.hero"});
    game->network.unlockAchievement(kHero, [&] { ++callbacks; });
    game->service.answerUnlock(true);
    // Just one call: the callback handed over in the earlier launch does not come back with the
    // unlock.
    EXPECT_EQ(callbacks, 1);

    // Once confirmed, the unlock is sent neither at sign-in nor when it is asked for again.
    launch().service.answerSignIn(true);
    game->network.unlockAchievement(kHero);
    EXPECT_EQ(game->service.requests, Lines{});
}

TEST(ZQScoreNormalizerTest, PutsScoresAndCountsIntoBuckets)
{
    // A bucket is named by its upper end, which is not part of it: 99 falls into 100, but 100
    // falls into 200. Buckets widen as scores grow, so 2000 gives 2500 and 20000 gives 30000.
    // Negative scores land in the first bucket and huge ones in 100000.
    const ZQScoreNormalizer normalizer{{.scale = 100}};
    for (const auto& [score, bucket] : {std::pair{-5.0, 100},
                                        {99, 100},
                                        {100, 200},
                                        {1999, 2000},
                                        {2000, 2500},
                                        {20000, 30000},
                                        {1e300, 100000}})
        EXPECT_EQ(normalizer.normalize(score), bucket) << score;
    EXPECT_EQ(ZQScoreNormalizer{}.normalize(7), 8);

    // Counts below 20 stay exact. Above that they are rounded down, so 49 reads 45+ and 99 reads
    // 50+.
    for (const auto& [count, text] :
         {std::pair{19, "19"}, {20, "20+"}, {49, "45+"}, {99, "50+"}, {100, "100+"}})
        EXPECT_EQ(ZQScoreNormalizer::normalizePlayCount(count), text);
}

} // namespace
} // namespace zq
