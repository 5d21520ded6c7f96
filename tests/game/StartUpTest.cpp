/*
 * Boots the whole game on the harness and checks what a launch reads, writes and requests. Tests
 * plant files before calling boot, since the launch reads them, and look at files, requests and
 * printed text afterwards. The harness keeps its files between boots, so booting twice in one test
 * stands for two launches of one installation.
 */
#include "game/Choices.h"
#include "game/Kelvane.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace kelvane {
namespace {

using nlohmann::json;

struct StartUp : testing::Test {
    test::Harness app;

    // The cast is not checked at run time; it relies on programInfo() describing a program whose
    // object is a Kelvane.
    Kelvane& boot() { return static_cast<Kelvane&>(app.boot(programInfo())); }
    json savedSettings() { return json::parse(app.files.get("ZQSettingsFile.json")); }
};

TEST_F(StartUp, AFirstLaunchSavesTheDefaultsShowsTheTitleAndContactsNobody)
{
    boot();

    const auto defaults = R"({
        "firstPlay": true, "boughtSomething": false, "playCount": 0, "completedGame": 0,
        "attackTutorialCount": 0, "defenseTutorialCount": 0, "counterTutorialCount": 0, "tapTutorialCount": 0,
        "kCurrentGameMode": "kGameModeEasy", "kCurrentCharacter": "kCharacterNerd"})"_json;
    // Whole JSON objects are compared, so a missing, extra or changed key fails the test, while
    // the order of keys does not matter.
    EXPECT_EQ(savedSettings(), defaults);
    EXPECT_EQ(app.engine().scenes.sceneName(), homeScreenModule);
    EXPECT_TRUE(app.system.statusBarHidden);
    EXPECT_FALSE(app.system.idleTimer);
    EXPECT_TRUE(app.http.requests.empty());
    EXPECT_FALSE(app.system.printed("damaged"));
}

TEST_F(StartUp, FilesAreWrittenAndServicesAskedInTheLoadersOrder)
{
    app.files.put("services.json", R"({"register": {"host": "https://links.test"},
        "ads": {"urliOS": "https://ads.test/list"}, "push": {"host": "https://push.test", "deviceToken": "t"}})");
    boot();
    app.advance();

    const auto asksFor = [](const char* url) { return testing::Field(&engine::HttpRequest::url, url); };
    // ElementsAre demands exactly these three requests in this order. The device token "t" from
    // the file has to end up as the last part of the push address.
    EXPECT_THAT(app.http.requests, testing::ElementsAre(asksFor("https://ads.test/list"),
                                                        asksFor("https://links.test/kelvane-register"),
                                                        asksFor("https://push.test/api/device_tokens/t")));
    // Asserted first, because the two lines below index the list. Further writes are allowed.
    ASSERT_GE(app.files.replaced.size(), 2);
    EXPECT_EQ(app.files.replaced[0], "ZQSettingsFile.json");
    EXPECT_EQ(app.files.replaced[1], "ZQCreditsFile.json");
}

TEST_F(StartUp, ChoicesSurviveAnExitUnderTheirNames)
{
    auto& settings = boot().zq.settings;
    setCurrentGameMode(settings, kGameModeHard);
    setCurrentCharacter(settings, kCharacterTeacher);
    app.engine().exit();
    // The file is read after the exit and must hold the choices as names, not as numbers.
    EXPECT_EQ(savedSettings()["kCurrentGameMode"], "kGameModeHard");
    EXPECT_EQ(savedSettings()["kCurrentCharacter"], "kCharacterTeacher");

    const auto& reloaded = boot().zq.settings;
    EXPECT_EQ(currentGameMode(reloaded), kGameModeHard);
    EXPECT_EQ(currentCharacter(reloaded), kCharacterTeacher);
}

TEST_F(StartUp, ChoicesThatCannotBePlayedCountAsTheDefaults)
{
    app.files.put("ZQSettingsFile.json",
                  R"({"kCurrentGameMode": "nightmare", "kCurrentCharacter": "kCharacterJanitor"})");
    // Neither name belongs to a known choice, and each must fall back by itself: "nightmare" to
    // easy, the janitor to the nerd.
    const auto& settings = boot().zq.settings;
    EXPECT_EQ(currentGameMode(settings), kGameModeEasy);
    EXPECT_EQ(currentCharacter(settings), kCharacterNerd);
}

TEST_F(StartUp, KeysComeFromTheServicesFileAndReachNoLog)
{
    app.files.put("services.json", R"({"analytics": {"iOS": "SECRET"}, "app": {"appstoreID": 123}})");
    auto& game = boot();
    game.zq.analytics.recordEvent("Played");

    EXPECT_EQ(game.config.configZQAnalytics.iOS, "SECRET");
    EXPECT_EQ(game.config.configZQAnalytics.android, "");
    // The file gives the id as the number 123, and it must arrive as text.
    EXPECT_EQ(game.config.configZQ.appstoreID, "123");
    // Shows that the event was logged at all; without this, the missing key below would prove
    // nothing.
    EXPECT_THAT(app.files.get("analytics.log"), testing::EndsWith("Played\n"));
    EXPECT_THAT(app.files.get("analytics.log"), testing::Not(testing::HasSubstr("SECRET")));
    EXPECT_FALSE(app.system.printed("SECRET"));
}

} // namespace
} // namespace kelvane
