#include "desktop/services/LocalAnalytics.h"
#include "tests/game/saves/SavesTest.h"
#include "tests/support/FileSizeLimit.h"

#include <optional>

namespace kelvane {
namespace {

struct FullDisk : SavesTest {
    std::optional<test::FileSizeLimit> limit;

    /// Leaves room for the start of any save, and for the whole of none.
    void fillDisk() { limit.emplace(8); }
    /// Comes before any assertion, whose message may be bound for a file too.
    void makeRoom() { limit.reset(); }

    [[nodiscard]] Documents saves() const
    {
        auto found = documents();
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
    buyWithCoins(kProductContinue);
    winAFight();
    winAFight();
    game->zq.db.execute("INSERT INTO achievements (id) VALUES ('hero')");
    payInStore(kProductCoinsPack3);
    app.advance();
    app.suspend();
    app.resume();
    makeRoom();

    EXPECT_EQ(saves(), before);
    EXPECT_TRUE(app.system.printed("ZQCreditsFile.json could not be written"));
    EXPECT_TRUE(app.shows("The purchase could not be saved. Is the disk full?"));
    EXPECT_FALSE(app.engine().dialogs.isActivityIndicatorShown());

    // With room again, nothing of the time between is missing.
    app.engine().exit();
    launch();
    EXPECT_EQ(coins(), 160);
    EXPECT_EQ(game->zq.credits.getCredits(kCreditContinue), 1);
    EXPECT_EQ(highScore(), 500);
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
    EXPECT_FALSE(app.system.printed("damaged"));
    EXPECT_FALSE(app.system.printed("ZQDB"));
}

TEST_F(FullDisk, ADamagedSaveIsNotReplacedUntilThereIsRoomForItsCopy)
{
    launch();
    playAndExit();
    auto damaged = saves();
    for (auto& [name, content] : damaged)
        content = "What is left of " + name;
    setDocuments(damaged);

    fillDisk();
    launch();
    winAFight();
    app.suspend();
    app.resume();
    makeRoom();
    EXPECT_EQ(saves(), damaged);

    playAndExit();
    launch();
    EXPECT_EQ(coins(), 1160);
    for (const auto& [name, content] : damaged)
        EXPECT_EQ(app.files.get(name + ".damaged"), content);
}

} // namespace
} // namespace kelvane
