/*
 * Runs the whole game against a file size limit, to show what the player keeps and is told when
 * saves cannot be written. The fixture switches the limit on and off in the middle of a test, and
 * the launch, play and alert helpers of SavesTest do the rest. launch() has to come before
 * anything that uses the game pointer. Results seen under the limit go into locals, and the
 * assertions on them wait until it is lifted.
 */
#include "desktop/services/LocalAnalytics.h"
#include "tests/game/saves/SavesTest.h"
#include "tests/support/FileSizeLimit.h"

#include <optional>

namespace kelvane {
namespace {

using Lines = std::vector<std::string>;

Lines titlesOf(const std::vector<engine::Alert>& alerts)
{
    Lines titles;
    for (const auto& alert : alerts)
        titles.push_back(alert.title);
    return titles;
}

struct FullDisk : SavesTest {
    // Empty while there is room. A test that stops early drops the limit with the fixture, before
    // the harness in the base class is torn down.
    std::optional<test::FileSizeLimit> limit;

    /// Leaves room for the start of any save, and for the whole of none.
    void fillDisk() { limit.emplace(8); }
    /// Comes before any assertion, whose message may be bound for a file too.
    void makeRoom() { limit.reset(); }

    [[nodiscard]] Documents saves() const
    {
        auto found = documents();
        // The analytics file is no save, so it may change without upsetting a comparison.
        // setDocuments keeps exactly what it is given, so the test of damaged saves also starts
        // without it.
        found.erase(desktop::LocalAnalytics::kFileName);
        return found;
    }
};

TEST_F(FullDisk, TheOldSavesStayAsTheyWereAndTheGamePlaysOn)
{
    launch();
    playAndExit();
    const auto before = saves();

    fillDisk();
    launch();
    // Taken here, so that alerts raised by the later play cannot get into the list.
    const auto atLaunch = titlesOf(answerAlerts());
    winAFight();
    winAFight();
    // Written straight to the database, so that this storage meets the full disk too, and not just
    // the JSON files.
    game->zq.db.execute("INSERT INTO achievements (id) VALUES ('hero')");
    payInStore(kProductCoinsPack3);
    // The store delivers when time advances, so the pack arrives while there is still no room for
    // it.
    app.advance();
    app.suspend();
    app.resume();
    makeRoom();

    EXPECT_EQ(saves(), before);
    EXPECT_EQ(atLaunch, Lines{"Not saved"});
    EXPECT_TRUE(app.system.printed("ZQCreditsFile.json could not be written"));
    EXPECT_TRUE(app.shows("The purchase could not be saved. Is the disk full?"));
    EXPECT_FALSE(app.engine().dialogs.isActivityIndicatorShown());

    // With room again, nothing of the time between is missing.
    app.engine().exit();
    // Boots afresh, so the two figures below come from what the exit with room left on disk.
    launch();
    // The 1200 - 40 coins of playAndExit and no more: the pack that could not be saved added
    // nothing.
    EXPECT_EQ(coins(), 1160);
    // A single win gives 250, as on a first launch, so 500 must come from the two wins under the
    // limit.
    EXPECT_EQ(highScore(), 500);
}

TEST_F(FullDisk, APurchaseWithCoinsThatCannotBeSavedIsRefusedAndChargesNothing)
{
    launch();
    playAndExit();
    fillDisk();
    launch();
    answerAlerts();

    // Both outcomes share one list, so a purchase that was reported either way would show up.
    Lines outcomes;
    const auto bought = game->zq.notification.register_<ShopNotificationDidBuy>(
        [&](const auto& outcome) { outcomes.push_back("bought " + outcome.product->name); });
    const auto notBought = game->zq.notification.register_<ShopNotificationDidNotBuy>(
        [&](const auto& outcome) { outcomes.push_back("not bought " + outcome.product->name); });
    // Tried twice, because each refusal must be told anew, unlike the notice about failing saves,
    // which comes once.
    for (int attempt = 0; attempt < 2; ++attempt)
        buyWithCoins(kProductContinue);
    const auto told = answerAlerts();
    const double coinsInPlay = coins();
    // Exits before room is made, so that this exit cannot write what the refusal held back.
    app.engine().exit();
    makeRoom();

    EXPECT_EQ(outcomes, Lines(2, std::string{"not bought "} + kProductContinue));
    ASSERT_EQ(told.size(), 2);
    for (const auto& alert : told)
        EXPECT_EQ(alert.message, "The purchase could not be saved, so nothing was charged.");
    EXPECT_EQ(coinsInPlay, 1160);

    launch();
    EXPECT_EQ(coins(), 1160);
    EXPECT_EQ(game->zq.credits.getCredits(kCreditContinue), 0);
    buyWithCoins(kProductContinue);
    // With room the same purchase goes through: 1160 - 1000 = 160 coins, and one continue instead
    // of none.
    EXPECT_EQ(coins(), 160);
    EXPECT_EQ(game->zq.credits.getCredits(kCreditContinue), 1);
}

TEST_F(FullDisk, APurchaseRefusedForAFullDiskLeavesTheSavesAsSavedAsTheyWere)
{
    launch();
    playAndExit();
    launch();
    // Subscribed after the second launch, so that only what follows is reported.
    Lines reports;
    const auto failures = app.engine().bus.subscribe<SaveFailed>(
        [&](const SaveFailed& failure) { reports.push_back("failed " + failure.fileName); });
    const auto restorations = app.engine().bus.subscribe<SaveRestored>(
        [&](const SaveRestored& restored) { reports.push_back("restored " + restored.fileName); });

    // The refusal is all that the player hears, and nothing is behind.
    fillDisk();
    buyWithCoins(kProductContinue);
    const auto refused = answerAlerts();
    // Asked while the disk is still full, so no later write can be what makes it true. The refused
    // purchase must have left the balances equal to the file.
    const bool saved = game->zq.tableToFile.isSaved(ZQCredits::kFileName);
    makeRoom();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front().message, "The purchase could not be saved, so nothing was charged.");
    EXPECT_TRUE(saved);

    // So a good write has nothing to catch up with, and the next failure is news.
    game->zq.credits.addCredits(kCreditCoins, 5);
    const auto afterRoom = answerAlerts();
    fillDisk();
    game->zq.credits.addCredits(kCreditCoins, 5);
    const auto whenFull = titlesOf(answerAlerts());
    makeRoom();
    EXPECT_TRUE(afterRoom.empty());
    EXPECT_EQ(whenFull, Lines{"Not saved"});
    // One entry for the whole test: the refusal and the good write report nothing, and only the
    // second gift of 5 coins fails.
    EXPECT_EQ(reports, Lines{std::string{"failed "} + ZQCredits::kFileName});
}

TEST_F(FullDisk, ThePlayerHearsOnceThatSavesFailUntilEachHasBeenWrittenAgain)
{
    // The win changes what is to be saved, the suspend tries to write it, and the resume lets a
    // waiting alert show.
    const auto playAndSuspend = [this] {
        winAFight();
        app.suspend();
        app.resume();
        return answerAlerts();
    };
    launch();
    fillDisk();
    const auto first = playAndSuspend();
    const auto second = playAndSuspend();

    // The coins reach the disk, and the settings and achievements still do not.
    makeRoom();
    // Writes the credits alone. One file that is up to date again must not re-arm the warning
    // while others are behind.
    game->zq.credits.addCredits(kCreditCoins, 5);
    fillDisk();
    const auto whileBehind = playAndSuspend();

    makeRoom();
    // With room, this suspend writes all that was behind, so the failure after it counts as a new
    // one.
    app.suspend();
    app.resume();
    fillDisk();
    const auto anew = playAndSuspend();
    makeRoom();

    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.front().title, "Not saved");
    // "File too large" is the system's own text for a write beyond the size limit.
    EXPECT_EQ(first.front().message,
              "Your progress cannot be saved: File too large.\nThe game plays on and keeps trying.");
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(whileBehind.empty());
    EXPECT_EQ(titlesOf(anew), Lines{"Not saved"});
}

TEST_F(FullDisk, AFirstLaunchPlaysAndLeavesNothingBroken)
{
    fillDisk();
    launch();
    winAFight();
    app.engine().exit();
    makeRoom();
    EXPECT_EQ(highScore(), 250);

    launch();
    // launch() clears the console, so both checks speak of the second launch alone, which reads
    // whatever the first one left.
    EXPECT_FALSE(app.system.printed("damaged"));
    EXPECT_FALSE(app.system.printed("ZQDB"));
}

TEST_F(FullDisk, ADamagedSaveIsNotReplacedUntilThereIsRoomForItsCopy)
{
    launch();
    playAndExit();
    auto damaged = saves();
    // Each file gets a text of its own that cannot be parsed, so that the copies can be told apart
    // at the end.
    for (auto& [name, content] : damaged)
        content = "What is left of " + name;
    setDocuments(damaged);

    fillDisk();
    launch();
    winAFight();
    app.suspend();
    app.resume();
    const auto whileFull = titlesOf(answerAlerts());
    makeRoom();
    // Names and contents are both compared, so a half-written copy or a fresh save beside the old
    // ones would fail this too.
    EXPECT_EQ(saves(), damaged);
    EXPECT_EQ(whileFull, Lines{"Not saved"});

    // The copies made once there is room are told of together, as the game comes back.
    app.suspend();
    // Nothing is shown while the game is away; the alert waits for the resume.
    EXPECT_EQ(app.engine().dialogs.alert(), nullptr);
    app.resume();
    const auto told = answerAlerts();
    ASSERT_EQ(titlesOf(told), Lines{"Damaged save"});
    // Copied late, they are still the saves that could not be read.
    EXPECT_THAT(told.front().message,
                testing::StartsWith("Part of your save could not be read, so that part starts anew.\n"));
    for (const std::string file :
         {ZQSettingsFile::kFileName, ZQCredits::kFileName, ZQAchievementsManager::kFileName})
        EXPECT_THAT(told.front().message, testing::HasSubstr(app.files.pathOf({file + ".damaged"}).string()));

    playAndExit();
    launch();
    // The game started anew from no coins, so playAndExit earns its 1160 once more.
    EXPECT_EQ(coins(), 1160);
    for (const auto& [name, content] : damaged)
        EXPECT_EQ(app.files.get(name + ".damaged"), content);
}

} // namespace
} // namespace kelvane
