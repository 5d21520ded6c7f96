/*
 * Tests single conditions, achievements built from them, and the manager that feeds them events
 * and saves them. The first tests use bare values. The later ones launch a manager on the harness,
 * some of them twice on the same documents, and watch the sizes of its events on the bus, the
 * names that reach the analytics, and the JSON in its file.
 */
#include "zqlibrary/economy/ZQAchievementsManager.h"

#include "tests/zqlibrary/economy/EconomyTest.h"

namespace zq {
namespace {

using test::Lines;
using enum ZQComparison;
using Conditions = ZQAchievementConditions;

ZQAchievement on(const char* event, ZQAchievementCondition condition = {.value = 1.0})
{
    return {.conditions = Conditions{{event, std::move(condition)}}};
}

TEST(ZQAchievementTest, ComparesOnlyValuesOfOneKind)
{
    const struct {
        ZQAchievementValue actual;
        ZQComparison comparison;
        ZQAchievementValue target;
        bool met;
    } cases[]{
        {2.0, evalGreaterOrEqual, 2.0, true}, {1.0, evalGreaterOrEqual, 2.0, false},
        {3.0, evalGreater, 2.0, true},        {2.0, evalGreater, 2.0, false},
        {1.0, evalLower, 2.0, true},          {2.0, evalLower, 2.0, false},
        {2.0, evalLowerOrEqual, 2.0, true},   {3.0, evalLowerOrEqual, 2.0, false},
        {true, evalEqual, true, true},        {"a", evalNotEqual, "b", true},
        {1.0, evalEqual, true, false},        {"a", evalNotEqual, 2.0, false},
        {true, evalGreater, 0.0, false},      {true, evalGreater, false, false},
    };
    // Values of different kinds fail even evalNotEqual, and booleans can be equal but have no
    // order, so true is not greater than false.
    for (const auto& row : cases) {
        ZQAchievementCondition condition{.value = row.target, .evalFunc = row.comparison};
        condition.test(row.actual);
        EXPECT_EQ(condition.completed, row.met) << &row - cases;
    }
}

TEST(ZQAchievementTest, AStageListensOnlyWhileTheEarlierOnesHold)
{
    ZQAchievement achievement{.sequentialConditions =
                                  ZQAchievementStages{{{"crouch", {.value = true, .evalFunc = evalEqual}}},
                                                      {{"step", {.value = 4.0, .cumulative = true}}}}};
    EXPECT_FALSE(achievement.takeEvent("step", 9.0));
    EXPECT_FALSE(achievement.takeEvent("crouch", true));
    EXPECT_FALSE(achievement.takeEvent("step", 3.0));
    EXPECT_FALSE(achievement.takeEvent("step", "far"));
    // The first stage counts 100 and the second 3 of 4, or 75, so the mean is 87.5. The earlier 9
    // steps and the text "far" added nothing.
    EXPECT_EQ(getAchievementCompletePercent(achievement), 87.5);
    // Losing the first stage also wipes the steps taken; kept, they would leave 37.5.
    EXPECT_FALSE(achievement.takeEvent("crouch", false));
    EXPECT_EQ(getAchievementCompletePercent(achievement), 0);
    EXPECT_FALSE(achievement.takeEvent("crouch", true));
    EXPECT_TRUE(achievement.takeEvent("step", 4.0));
}

TEST(ZQAchievementTest, PercentagesAreMeansOverThePartsThatItHas)
{
    const ZQAchievementCondition quarter{.value = 4.0, .persists = true, .accumulatedValue = 1};
    const ZQAchievementCondition done{.value = true, .completed = true};
    const ZQAchievement achievement{.conditions = Conditions{{"a", quarter}, {"b", done}},
                                    .sequentialConditions = ZQAchievementStages{{{"c", done}}}};
    // The plain conditions give the mean of 25 and 100, 62.5, and the stages give 100: together
    // 81.25. In the persistent figure only the quarter adds anything.
    EXPECT_EQ(getAchievementCompletePercent(achievement), 81.25);
    EXPECT_EQ(getPersistAchievementCompletePercent(achievement), 12.5);
    // With no parts at all it counts as complete, but an empty set of conditions counts as 0.
    EXPECT_EQ(getAchievementCompletePercent({}), 100);
    EXPECT_EQ(getAchievementCompletePercent({.conditions = Conditions{}}), 0);
}

// Members stand in the order in which they need one another. The listener comes last, so
// `announced` leaves out whatever the manager sends while it is being built.
struct Achievements : test::Foundation {
    Achievements(test::Harness& app, const std::vector<ZQAchievement>& achievements)
        : Foundation{app},
          network{*app.services().gameNetwork, db, platform, {.achievements = {{"hero", {}}}}},
          manager{tableToFile,
                  settings,
                  network,
                  analytics,
                  engine.bus,
                  engine.system,
                  ZQAchievementsManagerConfig{.achievementsBufferSize = 2, .achievements = achievements}}
    {
    }

    ZQDB db{engine.files, engine.system};
    ZQGameNetwork network;
    ZQAchievementsManager manager;
    /// How many achievements each event carried; a level-up carries none.
    std::vector<std::size_t> announced;
    engine::Subscription listener = engine.bus.subscribe<AchievementsEvent>(
        [this](const AchievementsEvent& event) { announced.push_back(event.achievements.size()); });
};

using ZQAchievementsManagerTest = test::EconomyTest<Achievements>;
using testing::ElementsAre;
constexpr auto& kFile = ZQAchievementsManager::kFileName;

TEST_F(ZQAchievementsManagerTest, OnlyTheBufferListensAndAFinishedLevelLeadsToTheNext)
{
    std::vector list(4, on("jump"));
    list.back().level = 1;
    auto& manager = launch(list).manager;

    manager.postEvent("jump", 1.0);
    // The first two fill the buffer of 2 and are already done; the third does not hear this jump
    // and keeps the level open.
    manager.postEvent("jump", 1.0);
    manager.updateLevel();
    EXPECT_THAT(game->announced, ElementsAre(2));
    EXPECT_EQ(manager.getCurrentCompletedAchievements().size(), 2);

    // Passing true brings the third achievement into the buffer. Once it is done the level ends,
    // which announces an event with no achievements.
    manager.forceCompleteAchievement(manager.getCurrentAchievements(true).buffer.at(0));
    manager.updateLevel();
    EXPECT_THAT(game->announced, ElementsAre(2, 1, 0));
    EXPECT_EQ(manager.getCurrentLevel(), 1);

    manager.reset();
    EXPECT_EQ(manager.getCurrentLevel(), 0);
    EXPECT_EQ(saved(kFile)[0]["completed"], false);
}

TEST_F(ZQAchievementsManagerTest, WhatPersistsSurvivesARestartAndOpensOnlyOnce)
{
    const std::vector list{on("coin", {.value = 30.0, .cumulative = true}),
                           on("coin", {.value = 30.0, .cumulative = true, .persists = true})};
    launch(list).manager.postEvent("coin", 20.0);
    EXPECT_EQ(game->events, (Lines{"objectiveOpen", "objectiveOpen"}));
    // An orderly end, so that the progress is saved before launch restarts the engine.
    app.engine().exit();

    launch(list).manager.postEvent("coin", 10.0);
    // The one that persists goes from 20 to 30 and completes, while the other has just 10. Neither
    // opening is reported a second time.
    EXPECT_EQ(game->events, Lines{"objectiveComplete"});
    EXPECT_TRUE(game->manager.getAchievementsForLevel(0).at(1)->completed);
    EXPECT_FALSE(app.system.printed("damaged"));
}

TEST_F(ZQAchievementsManagerTest, OneWithAnIdIsDoneOnlyOnceItIsUnlocked)
{
    auto achievement = on("win");
    achievement.achievementID = "hero";
    auto& manager = launch(std::vector{achievement}).manager;
    manager.postEvent("win", 1.0);
    // Until the network has unlocked hero, a win completes it again and is reported again; the
    // third win, after the unlocking, is silent.
    manager.postEvent("win", 1.0);
    game->network.unlockAchievement("hero");
    manager.postEvent("win", 1.0);
    EXPECT_EQ(game->events,
              (Lines{"objectiveOpen-hero", "objectiveComplete-hero", "objectiveComplete-hero"}));
}

TEST_F(ZQAchievementsManagerTest, ValuesOfTheWrongKindCountAsMissingAndUnknownKeysStay)
{
    const auto content = R"([
        {"level": 1e99, "note": 1, "sequentialConditions": 5,
         "conditions": {"coin": {"value": 3, "evalFunc": "evalMagic", "accumulatedValue": [], "colour": "red"}}},
        "junk"])";
    app.files.put(kFile, content);
    // The saved target of 3 wins over the 30 given here, and the unusable level, comparison and
    // sum fall back, so one post of 3 completes both.
    launch(std::vector{on("coin", {.value = 30.0, .cumulative = true}), on("coin")})
        .manager.postEvent("coin", 3.0);

    EXPECT_THAT(game->announced, ElementsAre(2));
    EXPECT_EQ(saved(kFile)[0]["note"], 1);
    EXPECT_EQ(saved(kFile)[0]["conditions"]["coin"]["colour"], "red");
    // The content as it was found is kept under another name.
    EXPECT_EQ(app.files.get("ZQAchievementsManagerFile.json.damaged"), content);
}

} // namespace
} // namespace zq
