/*
 * Tests how a game's levels, its lives and the player's level move, what they announce and what
 * stays in the settings. Managers made on the same settings read the same JSON record, which
 * several tests use to hand over or damage state. Listeners turn events into lines of text, and
 * heard() takes these and empties the list, so an expectation covers just what came since the last
 * one.
 */
#include "tests/zqlibrary/economy/EconomyTest.h"
#include "zqlibrary/economy/ZQGameLevelsManager.h"
#include "zqlibrary/economy/ZQGameLivesManager.h"
#include "zqlibrary/economy/ZQPlayerLevelManager.h"

#include <fmt/format.h>

namespace zq {
namespace {

using test::Lines;

struct Progression : testing::Test {
    test::Harness app;
    test::Foundation base{app};
    ZQSettingsFile& settings = base.settings;
    engine::EventBus& bus = app.engine().bus;
    Lines events;

    Lines heard() { return std::exchange(events, {}); }
};

struct ZQGameLevelsManagerTest : Progression {
    using Levels = ZQGameLevelsManager<ZQLevel>;

    // Positions count from 1: yard, a level without a name, and the locked roof at 3.
    Levels make() { return {settings, {.levels = {{.name = "yard"}, {}, {.name = "roof", .locked = true}}}}; }
};

TEST_F(ZQGameLevelsManagerTest, StepsStopAtTheEndsAndAtLocks)
{
    auto levels = make();
    EXPECT_EQ(levels.getLevel()->previousIndex, std::nullopt);
    EXPECT_FALSE(levels.goToPreviousLevel());
    EXPECT_TRUE(levels.goToNextLevel());
    EXPECT_EQ(levels.getLevel()->previousIndex, 1);
    // The neighbour is reported although it is locked. The plain step below refuses it; the step
    // with true goes there, and it ends up unlocked.
    EXPECT_EQ(levels.getLevel()->nextIndex, 3);
    EXPECT_FALSE(levels.goToNextLevel());
    EXPECT_TRUE(levels.goToNextLevel(true));
    EXPECT_FALSE(levels.goToNextLevel(true));
    EXPECT_EQ(levels.getLevel()->name, "roof");
    EXPECT_EQ(levels.getLevel()->nextIndex, std::nullopt);
    EXPECT_FALSE(levels.getLevel()->locked);
}

TEST_F(ZQGameLevelsManagerTest, ManagersUnderOneKeyShareTheLevelAndTheLocks)
{
    auto first = make();
    first.setLevel("roof");
    // No level has this name, so roof stays current, which the record shows as 3. The later calls
    // for cellar and position 9 add no entry either.
    first.setLevel("cellar");
    first.setLevelLockedByName("roof", false);
    const auto second = make();
    first.setLevelLockedByName("yard", true);
    first.setLevelLockedByName("cellar", true);
    first.setLevelLockedByIndex(9, true);

    EXPECT_TRUE(second.getLevelForName("yard")->locked);
    EXPECT_EQ(
        settings.readJson("ZQGameLevelsManager"),
        R"({"currentLevel": 3, "levels": [{"locked": true}, {"locked": false}, {"locked": false}]})"_json);
}

TEST_F(ZQGameLevelsManagerTest, NoSavedRecordBreaksIt)
{
    for (const auto* record : {"7", R"({"currentLevel": 1.5, "levels": {}})", R"({"currentLevel": 1e99})",
                               R"({"currentLevel": "2", "levels": [3, {"locked": "yes"}]})"}) {
        settings.writeJson("ZQGameLevelsManager", nlohmann::json::parse(record));
        auto levels = make();
        // One step and then a stop at the locked third level shows a start at level 1. Had the
        // text "2" counted as a number, the first step would already fail.
        EXPECT_TRUE(levels.goToNextLevel()) << record;
        EXPECT_FALSE(levels.goToNextLevel()) << record;
    }
    for (const int position : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        auto levels = make();
        levels.setLevel(position);
        EXPECT_FALSE(levels.getLevel() || levels.goToNextLevel() || levels.goToPreviousLevel());
    }
}

using ZQGameLivesManagerTest = Progression;

TEST_F(ZQGameLivesManagerTest, AnnouncesChangesAndEveryArrivalAtTheMinimum)
{
    bus.listen<LivesEvent>([this](const LivesEvent& event) {
        events.push_back(fmt::format("{} {}/{}",
                                     event.phase == LivesEvent::Phase::ended ? "ended" : "changed",
                                     event.lives, event.initialLives));
    });
    const ZQGameLivesManager quiet{bus, {}};
    // Starting at the minimum counts as arriving there, so this one announces its end while being
    // built.
    const ZQGameLivesManager empty{bus, {.lives = 0}};
    EXPECT_EQ(heard(), Lines{"ended 0/0"});

    ZQGameLivesManager lives{bus, {.lives = 150, .maxLives = 100}};
    // The starting 150 may exceed the maximum, but a change is held to it, so adding a life leaves
    // 100.
    lives.increaseLives();
    EXPECT_EQ(heard(), Lines{"changed 100/150"});
    lives.decreaseLives(130);
    // Already at 0, so nothing changes, yet the end is announced again. The reset then gives 100,
    // not 150.
    lives.decreaseLives();
    lives.resetLives();
    EXPECT_EQ(heard(), (Lines{"changed 0/150", "ended 0/150", "ended 0/150", "changed 100/150"}));
}

struct ZQPlayerLevelManagerTest : Progression {
    engine::Subscription listener = bus.subscribe<PlayerLevelEvent>([this](const PlayerLevelEvent& event) {
        events.push_back(fmt::format("{} L{} {:g} of {:g}, {:g} of {:g}",
                                     event.phase == PlayerLevelEvent::Phase::levelIncrease ? "up" : "gain",
                                     event.currentLevel, event.currentExperience,
                                     event.experienceToLevelUp.value_or(-1), event.currentExperienceDelta,
                                     event.experienceDeltaToLevelUp));
    });
};

TEST_F(ZQPlayerLevelManagerTest, RisesOnceForEachThresholdPassed)
{
    ZQPlayerLevelManager player{settings, bus};
    player.increaseExperience(1499);
    // A negative gain is ignored: the next point brings the total to exactly 1500, which is enough
    // for level 2.
    player.increaseExperience(-5);
    EXPECT_EQ(heard(), Lines{"gain L1 1499 of 1500, 1499 of 1500"});
    player.increaseExperience(1);
    EXPECT_EQ(heard(), (Lines{"up L2 1500 of 3480, 0 of 1980", "gain L2 1500 of 3480, 0 of 1980"}));
    // Each span is 1.32 times the last: 1500, 1980, 2613.6. A rise reports the total at its own
    // threshold, 3480 and then 6093.6; the closing gain reports 7000, which is 906.4 into level 4.
    player.setCurrentExperience(7000);
    EXPECT_EQ(heard(), (Lines{"up L3 3480 of 6093.6, 0 of 2613.6", "up L4 6093.6 of 9543.55, 0 of 3449.95",
                              "gain L4 7000 of 9543.55, 906.4 of 3449.95"}));
    EXPECT_EQ(player.getExperienceForLevel(0), std::nullopt);
}

TEST_F(ZQPlayerLevelManagerTest, ARewardGivenForALevelAddsToTheTotal)
{
    ZQPlayerLevelManager player{settings, bus};
    const auto reward = bus.subscribe<PlayerLevelEvent>([&player](const PlayerLevelEvent& event) {
        // Runs inside the outer increase. 4000 passes 1500 and 3480, so two rewards make 4200,
        // which is 720 past the threshold of level 3.
        if (event.phase == PlayerLevelEvent::Phase::levelIncrease)
            player.increaseExperience(100);
    });
    player.increaseExperience(4000);
    EXPECT_EQ(heard().back(), "gain L3 4200 of 6093.6, 720 of 2613.6");
}

TEST_F(ZQPlayerLevelManagerTest, AtTheMaximumItKeepsTheTotalAndTheLevel)
{
    ZQPlayerLevelManager player{settings, bus, {.minLevel = 1, .maxLevel = 2}};
    player.increaseExperience(9000);
    // Levels 3 and 0 lie outside 1 to 2, so these three calls announce nothing and leave the level
    // alone. Experience still gathers beyond the last threshold: 9000 is 7500 past 1500.
    player.increaseLevel();
    player.setLevel(3);
    player.setLevel(0);
    EXPECT_EQ(heard(), (Lines{"up L2 1500 of 3480, 0 of 1980", "gain L2 9000 of 3480, 7500 of 1980"}));
    EXPECT_EQ(player.getLevel(), 2);
}

TEST_F(ZQPlayerLevelManagerTest, TheSavedRecordWinsOverTheOptions)
{
    ZQPlayerLevelManager{settings, bus}.increaseExperience(1600);
    // Puts the record where the second foundation finds it. 1600 and 2400 make 4000 at level 3,
    // although the new options end at level 2.
    settings.save();
    test::Foundation relaunched{app};
    ZQPlayerLevelManager player{
        relaunched.settings, bus, {.maxLevel = 2, .experienceProgression = {.base = 9}}};
    player.increaseExperience(2400);
    EXPECT_EQ(heard().back(), "gain L3 4000 of 6093.6, 520 of 2613.6");
}

TEST_F(ZQPlayerLevelManagerTest, NoSavedRecordMakesItHangOrOverflow)
{
    for (
        const auto* record : {
            "[]",
            R"({"currentLevel": 2147483647, "initialLevel": -2147483648, "experienceForLevel": {"x": 1, "3": []}})",
            R"({"currentExperience": 1.7e308, "currentExperienceDelta": 1.7e308})",
            R"({"currentExperience": 1e9, "experienceProgression": {"params": {"base": 0}}})",
            R"({"currentLevel": -50, "minLevel": -99, "experienceForLevel": {"7": -1e308, "9": 1e308}})",
        }) {
        settings.writeJson("ZQPlayerLevelManager", nlohmann::json::parse(record));
        ZQPlayerLevelManager player{settings, bus};
        // How much of a damaged record is kept may differ, so the gain is measured from here. A
        // second manager on the same settings must then read back the raised total.
        const double before = player.getCurrentExperience();
        player.increaseExperience(2000);
        EXPECT_EQ(ZQPlayerLevelManager(settings, bus).getCurrentExperience(), before + 2000) << record;
        EXPECT_GT(player.getLevel(), 1) << record;
    }
}

} // namespace
} // namespace zq
