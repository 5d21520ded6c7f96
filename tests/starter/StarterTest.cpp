/*
 * Runs the whole starter game inside a test harness and checks its effects on the device: saved
 * files, requests, opened addresses, reminders, purchases and the reaction to the back key. Files
 * and services that the launch reads must be in place before the game starts, so tests write files
 * first and pass other preparation to boot(). The last test starts the real executable as a
 * separate process instead.
 */
#include "Constants.h"
#include "StartUp.h"
#include "desktop/files/DiskFiles.h"
#include "desktop/services/LocalServices.h"
#include "tests/support/Harness.h"
#include "tests/support/Process.h"
#include "tests/support/Waiting.h"
#include "zqlibrary/economy/ZQCredits.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>

namespace starter {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

struct Starter : testing::Test {
    test::Harness app;

    StartUp& boot(const std::function<void()>& prepare = {})
    {
        // The cast is unchecked, so it holds only while programInfo() launches a StartUp.
        return static_cast<StartUp&>(app.boot(programInfo(), prepare));
    }
};

TEST_F(Starter, AFirstLaunchSavesTheDefaultsShowsTheFirstSceneAndContactsNobody)
{
    boot();
    app.advance(1s);

    EXPECT_TRUE(app.shows("Mirrowind"));
    EXPECT_EQ(
        json::parse(app.files.get("ZQSettingsFile.json")),
        R"({"firstPlay": true, "boughtSomething": false, "totalPlay": 0, "currentCharacterName": "Glim"})"_json);
    EXPECT_TRUE(app.system.statusBarHidden);
    EXPECT_FALSE(app.system.idleTimer);
    EXPECT_TRUE(app.http.requests.empty());
    EXPECT_TRUE(app.system.openedUrls.empty());
}

TEST_F(Starter, TheServicesFileSuppliesTheAddresses)
{
    app.files.put("services.json", R"({"ads": {"urliOS": "https://ads.example.com/list.json"},
                                       "register": {"host": "https://links.example.com"}})");
    boot();
    app.advance();

    const auto asksFor = [](const char* url) { return testing::Field(&engine::HttpRequest::url, url); };
    // ElementsAre fixes the order and the number, so a third request would fail the test too. The
    // second address is the host from the file with a path added.
    EXPECT_THAT(app.http.requests, ElementsAre(asksFor("https://ads.example.com/list.json"),
                                               asksFor("https://links.example.com/mirrowind-register")));
}

TEST_F(Starter, OneReminderIsPendingAWeekAfterEachVisitEvenWithRemindersOff)
{
    app.files.put("ZQSettingsFile.json", R"({"kZQLocalNotificationsEnabled": false})");
    boot();
    auto& device = app.localServices().notifications();
    const auto expectOneReminder = [&] {
        const engine::LocalNotification reminder{"Glim needs your help! Come and play Mirrowind!", 1,
                                                 "default"};
        // With exactly one entry allowed, a reminder left over from the earlier visit fails the
        // check. After the 48 hours below, the expected time has moved by 48 hours as well.
        EXPECT_THAT(device.pending(), ElementsAre(testing::Pair(app.system.wallClock() + 7 * 24h, reminder)));
        EXPECT_EQ(device.badge(), 0);
    };
    expectOneReminder();

    app.suspend();
    // A badge other than 0 shows that resuming clears it.
    device.setBadge(3);
    app.system.date += 48h;
    app.resume();
    expectOneReminder();
}

TEST_F(Starter, ThePushThatOpenedTheGameIsFollowed)
{
    const engine::RemoteNotification push{.alert = "New levels at http://news.example.com/levels"};
    // The notification is set through boot() because restarting makes new services, and it has to
    // be there before the program is launched.
    boot([&] { app.services().launchNotification = &push; });
    EXPECT_THAT(app.system.openedUrls, ElementsAre("http://news.example.com/levels"));
}

TEST_F(Starter, EveryProductCanBeBought)
{
    auto& game = boot();
    auto& zq = game.zq;
    const auto buyInStore = [&](const char* key) {
        zq.shop.buy(zq.productManager.getProduct(key), {.viaIAP = true});
        // A failed ASSERT leaves only this lambda, so the purchases after it still run.
        ASSERT_TRUE(app.advanceUntil([&] { return app.shows("Buy"); })) << key;
        app.answerAlert("Buy");
        app.advance(1s);
    };
    for (const char* key : {kProductRemoveAds, kProductCoinsPack1, kProductCoinsPack2, kProductCoinsPack3})
        buyInStore(key);
    for (const char* key : {kProductExtraLives, kProductSprig, kProductGlimBuoy})
        zq.shop.buy(zq.productManager.getProduct(key));
    buyInStore(kProductAllCharacters);

    EXPECT_FALSE(zq.ads.shouldShowAds());
    // Glim Bat is never bought by itself here; it comes with all the characters.
    EXPECT_TRUE(zq.productManager.getProduct(kProductGlimBat)->alreadyBoughtProduct());
    auto saved = json::parse(app.files.get("ZQCreditsFile.json"));
    // Five purchases went through the store: the four in the loop and all the characters. The
    // three made without viaIAP add no transaction. The list is then erased so that the rest can
    // be compared exactly.
    EXPECT_EQ(saved.at(zq::ZQCredits::kGrantedTransactions).size(), 5);
    saved.erase(zq::ZQCredits::kGrantedTransactions);
    EXPECT_EQ(saved, R"({
        "kCreditNoAds": 200, "kCreditCoins": 1200, "kCreditExtraLife": 2,
        "kCreditSprig": 2000, "kCreditGlimBat": 1000, "kCreditGlimBuoy": 2000})"_json);
}

TEST_F(Starter, TheBackKeyClosesTheGameUnlessItIsCaptured)
{
    boot();
    auto capture = app.engine().bus.subscribe<engine::KeyEvent>(captureBackKey);
    app.pressBack();
    EXPECT_FALSE(app.engine().hasExited());

    // Ending the subscription gives the key back its usual effect, so the same press now closes
    // the game.
    capture.reset();
    app.pressBack();
    EXPECT_TRUE(app.engine().hasExited());
}

TEST(StarterProgram, RunsOnItsOwnSavesAndEndsWhenAsked)
{
    test::Process process{desktop::executableFolder() / "mirrowind", {}};
    const auto reminders = process.home() / ".local/share/mirrowind" / desktop::LocalNotifications::kFile;
    // The file shows that the program is up. A signal sent too early could end the process by its
    // default action, not by an orderly exit with status 0.
    ASSERT_TRUE(test::waitUntil([&] { return exists(reminders); })) << process.errors();

    process.signal(SIGTERM);
    EXPECT_EQ(process.wait(), 0) << process.errors();
}

} // namespace
} // namespace starter
