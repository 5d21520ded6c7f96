/*
 * Runs the whole game with the real HTTP client against a loopback server and checks what is sent
 * and how failures appear to the player. boot() writes the service addresses to services.json
 * before starting the game, and tests install handlers on the server for the paths they want
 * answered. Network results arrive asynchronously, so tests wait through runUntil() or
 * comesToShow(), which deliver finished requests and advance the game together. The last tests use
 * a bare harness, without the real client, for missing services, the back key and the reminder.
 */
#include "desktop/http/CurlHttp.h"
#include "desktop/services/LocalServices.h"
#include "game/Kelvane.h"
#include "tests/support/CurlStandIn.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/OutsideData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace kelvane {
namespace {

using nlohmann::json;
using test::LoopbackServer;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

/// The whole game with the real HTTP client, and one server that plays every outside service.
struct OutsideServices : testing::Test {
    explicit OutsideServices(desktop::HttpLimits limits = {}) : client{{}, limits} { app.useHttp(client); }

    ZQ& boot(const std::string& host)
    {
        const json services{
            {"register", {{"host", host}}},
            {"moreGames", {{"host", host + "games"}}},
            {"ads", {{"urliOS", host + "ads"}, {"urlAndroid", host + "android-ads"}}},
            {"facebook",
             {{"graphEndpoint", host + "graph"},
              {"userToken", "secret-user"},
              {"linkHost", "https://links.test"}}},
            {"push",
             {{"host", host},
              {"deviceToken", "a b"},
              {"release", {{"appKey", "key"}, {"appSecret", "secret"}}}}},
        };
        app.files.put("services.json", services.dump());
        return static_cast<Kelvane&>(app.boot(programInfo())).zq;
    }

    ZQ& boot() { return boot(server.url()); }

    [[nodiscard]] bool runUntil(const std::function<bool()>& condition)
    {
        // The game is advanced before the condition is tested, so that it has handled what the
        // client delivered. The result has to be asserted, or a wait that failed would go
        // unnoticed.
        return test::deliverUntil(client, [&] {
            app.advance();
            return condition();
        });
    }

    [[nodiscard]] bool comesToShow(std::string_view textOrId)
    {
        return runUntil([&] { return app.shows(textOrId); });
    }

    std::vector<LoopbackServer::Request> requestsTo(const std::string& path)
    {
        // This is a copy of the server's log, so filtering it leaves the log whole. Callers that
        // take one request from the returned vector must copy it if they need it beyond that
        // expression.
        auto requests = server.requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }

    void answerEverythingWith(const LoopbackServer::Handler& handler)
    {
        for (const char* path : {"/kelvane-register", "/ads", "/games/", "/graph/me/feed"})
            server.on(path, handler);
    }

    /// Each service fails in its own quiet way, and the game goes on.
    void expectEverythingToFail(const std::string& host)
    {
        // Messages left from an earlier round would satisfy the wait below at once. A test may
        // call this helper several times.
        app.system.console.clear();
        ZQ& zq = boot(host);
        zq.ads.show();
        zq.fb.postToWall(zq.config.configZQFB.shareInfo);
        app.answerAlert("Allow");
        // In a void helper a failed ASSERT returns from the helper alone, and the calling test
        // carries on after it.
        ASSERT_TRUE(comesToShow("FB-Error"));
        app.answerAlert("OK");
        zq.moreGames.open();
        ASSERT_TRUE(comesToShow("Error"));
        ASSERT_TRUE(runUntil([&] {
            return app.system.printed("Register network request error!") &&
                   app.system.printed("failed to start");
        }));
        // The registered flag must stay unset after a failure, because its presence is what stops
        // the ping at later boots.
        EXPECT_EQ(zq.settings.read<bool>(kZQRegistered), std::nullopt);
        EXPECT_FALSE(app.system.printed("secret"));
    }

    // Members are destroyed in reverse order, so the game goes first, then the client it sends
    // through, and the server last.
    LoopbackServer server;
    desktop::CurlHttp client;
    test::Harness app;
};

struct ImpatientOutsideServices : OutsideServices {
    // A limit of 50ms on the whole request lets the test of a silent server finish quickly.
    ImpatientOutsideServices() : OutsideServices{{.total = 50ms}} {}
};

TEST_F(OutsideServices, TheInstallPingIsSentUntilOneSucceeds)
{
    boot();
    // No handler is installed for the ping yet, so the first attempt fails.
    ASSERT_TRUE(runUntil([&] { return app.system.printed("Register network request error!"); }));

    server.on("/kelvane-register", {.body = "Thanks"});
    boot();
    // Waiting for the flag in the settings file, and not just for the request, makes sure that the
    // answer was handled before the next boot.
    ASSERT_TRUE(
        runUntil([&] { return json::parse(app.files.get("ZQSettingsFile.json")).contains(kZQRegistered); }));
    EXPECT_EQ(requestsTo("/kelvane-register").size(), 2);

    // The third boot uses the harness's own client, whose list of requests can be searched for a
    // ping straight away.
    app.useHttp(app.http);
    boot();
    for (const auto& request : app.http.requests)
        EXPECT_THAT(request.url, testing::Not(testing::HasSubstr("register")));
}

TEST_F(OutsideServices, AndroidHasItsOwnPingAndAdList)
{
    app.system.platform = "Android";
    boot();
    EXPECT_TRUE(runUntil(
        [&] { return !requestsTo("/kelvaneand-register").empty() && !requestsTo("/android-ads").empty(); }));
}

TEST_F(OutsideServices, TheDeviceIsRegisteredWithTheReleaseKeys)
{
    boot();
    // The token contains a space, so it arrives as one path only if the game escapes it in the
    // URL.
    ASSERT_TRUE(runUntil([&] { return !requestsTo("/api/device_tokens/a b").empty(); }));
    const auto request = requestsTo("/api/device_tokens/a b").front();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.body, "");
    EXPECT_THAT(request.headers, Contains(Pair("Authorization", "Basic a2V5OnNlY3JldA==")));
}

TEST_F(OutsideServices, TheFightShowsTheBannerOfTheAdListUntilTheAdsAreRemoved)
{
    const json params{{"imageUrl", server.url("/banner")}, {"clickUrl", "https://shop.test/"}};
    // The extra braces around the network make "networks" an array holding one object.
    const json list{{"animation", {{"enabled", false}}},
                    {"networks", {{{"name", "image"}, {"weight", 100}, {"networkParams", params}}}}};
    server.on("/ads", {.body = list.dump()});
    server.on("/banner", {.body = test::someImage(app.files)});
    ZQ& zq = boot();
    const auto bannerShowsIn = [&](std::string_view scene) {
        app.engine().scenes.gotoScene(scene);
        app.finishSceneChange();
        return app.shows("adBanner");
    };

    // The result is ignored here because the list and the picture still have to be downloaded.
    // Later visits to the fight expect the banner at once.
    bannerShowsIn(gameScreenModule);
    ASSERT_TRUE(comesToShow("adBanner"));
    EXPECT_EQ(app.find("adBanner")->contentBounds(), (engine::Bounds{80, 272, 400, 320}));
    app.tap("adBanner");
    EXPECT_THAT(app.system.openedUrls, ElementsAre("https://shop.test/"));

    EXPECT_FALSE(bannerShowsIn(homeScreenModule));
    EXPECT_TRUE(bannerShowsIn(gameScreenModule));
    zq.credits.setCredits(kCreditNoAds, 1);
    EXPECT_FALSE(bannerShowsIn(gameScreenModule));
}

TEST_F(OutsideServices, AScoreIsPostedToTheFeed)
{
    server.on("/graph/me/feed", {.body = R"({"id": "1"})"});
    ZQ& zq = boot();
    zq.fb.postToWall(zq.config.configZQFB.shareScore.withScore(1250));
    app.answerAlert("Allow");
    ASSERT_TRUE(comesToShow("Message posted!"));

    const auto post = requestsTo("/graph/me/feed").at(0);
    EXPECT_EQ(post.method, "POST");
    EXPECT_THAT(post.headers, Contains(Pair("Authorization", "Bearer secret-user")));
    EXPECT_THAT(post.parameters,
                ElementsAre(Pair("caption", "Free Game for iPhone, iPad and Android"),
                            Pair("description", testing::StartsWith("I just scored 1250 on Kelvane, can")),
                            Pair("link", "https://links.test/redirect-kelvane"), Pair("name", "Kelvane")));
}

TEST_F(OutsideServices, APostThatIsRedirectedToAnotherHostIsNotPosted)
{
    // This server would answer with a success, so a redirect that was followed would show up as
    // "Message posted!". Status 307 keeps the method and the body, so the whole post would have
    // been handed over.
    LoopbackServer elsewhere;
    elsewhere.on("/taken", {.body = R"({"id": "1"})"});
    const LoopbackServer::Reply away{.status = 307, .headers = {{"Location", elsewhere.url("/taken")}}};
    server.on("/graph/me/feed", away);
    // The achievement call first looks up the user's id, and 42 becomes part of the path it then
    // posts to.
    server.on("/graph/me", {.body = R"({"id": "42"})"});
    server.on("/graph/42/achievements", away);
    ZQ& zq = boot();

    zq.fb.postToWall(zq.config.configZQFB.shareScore.withScore(1250));
    app.answerAlert("Allow");
    // Waiting for either outcome lets a wrong success fail on the next line instead of running out
    // the wait.
    ASSERT_TRUE(runUntil([&] { return app.shows("FB-Error") || app.shows("Message posted!"); }));
    EXPECT_FALSE(app.shows("Message posted!"));
    EXPECT_TRUE(app.shows("The request failed: Redirected to another host"));
    app.answerAlert(app.shows("OK") ? "OK" : "Ok");

    // An empty optional tells a callback that has not come apart from one that reported false.
    std::optional<bool> completed;
    zq.fb.completeAchievement("https://links.test/won",
                              [&](const ZQFB::AchievementResult& result) { completed = result.didComplete; });
    ASSERT_TRUE(runUntil([&] { return completed.has_value(); }));
    EXPECT_FALSE(*completed);
    EXPECT_EQ(requestsTo("/graph/42/achievements").size(), 1);
    EXPECT_EQ(elsewhere.requests().size(), 0U);
}

TEST_F(OutsideServices, ARequestThatCannotBeStartedFailsAndTheNextShareIsPosted)
{
    server.on("/graph/me/feed", {.body = R"({"id": "1"})"});
    ZQ* zq = nullptr;
    {
        // While this object lives, libcurl refuses to take on any transfer. The game boots inside
        // the block, so its start-up requests fail as well and the server sees nothing.
        const test::CurlStandIn libcurl{engine::curl::multi_add_handle,
                                        [](CURLM*, CURL*) { return CURLM_OUT_OF_MEMORY; }};
        zq = &boot();
        zq->fb.postToWall(zq->config.configZQFB.shareInfo);
        app.answerAlert("Allow");
        ASSERT_TRUE(comesToShow("FB-Error"));
        EXPECT_TRUE(app.shows("The request failed: The request cannot be started"));
        app.answerAlert("OK");
        zq->moreGames.open();
        ASSERT_TRUE(comesToShow("The page could not be reached."));
        app.answerAlert("Ok");
        EXPECT_FALSE(app.shows("webPopup") || app.shows("Loading..."));
    }
    EXPECT_TRUE(server.requests().empty());

    // No "Allow" is answered this time, since the permission given for the first share still
    // holds.
    zq->fb.postToWall(zq->config.configZQFB.shareScore.withScore(1250));
    ASSERT_TRUE(comesToShow("Message posted!"));
    EXPECT_EQ(requestsTo("/graph/me/feed").size(), 1);
}

TEST_F(OutsideServices, ThreePagesOfFriendsMakeOneList)
{
    server.on("/graph/me/friends",
              [next = server.url("/graph/me/friends?page=")](const LoopbackServer::Request& request) {
                  // The first request has no page number and counts as page 1. Pages 1 and 2 link
                  // to the next one, and page 3 has no link, which ends the chain.
                  const int page =
                      request.parameters.contains("page") ? std::stoi(request.parameters.at("page")) : 1;
                  json answer{{"data", {{{"id", page}}}}};
                  if (page < 3)
                      answer["paging"]["next"] = next + std::to_string(page + 1);
                  return LoopbackServer::Reply{.body = answer.dump()};
              });
    std::vector<json> results;
    boot().fb.getUserFriends([&](const json& friends) { results.push_back(friends); });
    app.answerAlert("Allow");
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    // One element in results means one callback with the joined list, not one for each page.
    EXPECT_THAT(results, ElementsAre(R"([{"id": 1}, {"id": 2}, {"id": 3}])"_json));
}

TEST_F(OutsideServices, TheMoreGamesPageLeadsToTheStore)
{
    server.on("/games/", {.body = "<title>Our games</title><a href='market://details?id=a.b'>Get it</a>"});
    boot();
    app.tap("btMoreGames");
    ASSERT_TRUE(comesToShow("Our games"));
    app.tap("Get it");
    EXPECT_THAT(requestsTo("/games/").at(0).parameters, ElementsAre(Pair("from", "kelvane")));
    EXPECT_THAT(app.system.openedUrls, ElementsAre("market://details?id=a.b"));
}

TEST_F(OutsideServices, ARefusedConnectionAnErrorStatusAndAHugeAnswerAreOnlyFailures)
{
    expectEverythingToFail("http://127.0.0.1:1/");

    // The body is valid JSON, so the status alone has to make this a failure.
    answerEverythingWith([](const auto&) { return LoopbackServer::Reply{500, "{}"}; });
    expectEverythingToFail(server.url());

    // 17 << 20 is 17,825,792 bytes. The status is 200 here, so the failure has to come from the
    // body, a run of brackets that are never closed.
    answerEverythingWith([](const auto&) { return LoopbackServer::Reply{200, std::string(17 << 20, '[')}; });
    expectEverythingToFail(server.url());
}

TEST_F(ImpatientOutsideServices, AServerThatNeverAnswersIsOnlyAFailure)
{
    // The flag is shared with the handlers by value, because they run apart from the test and may
    // still hold it when the test's own variables are gone.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    answerEverythingWith([released](const auto&) {
        released->wait(false);
        return LoopbackServer::Reply{};
    });
    expectEverythingToFail(server.url());
    *released = true;
    // The flag is set before the wake-up, since a handler that woke and still read false would go
    // back to waiting.
    released->notify_all();
}

TEST(WithoutServices, ShareAndMoreGamesSayWhyTheyCannotWork)
{
    test::Harness app;
    app.boot(programInfo());
    app.tap("btFacebook");
    app.tap("btMoreGames");
    app.advance();
    // Both taps raise an alert, and the second message is looked for once the first has been
    // answered. Nothing may have been requested, not even during the boot.
    EXPECT_TRUE(app.shows("Sharing is not set up."));
    app.answerAlert("OK");
    EXPECT_TRUE(app.shows("This page is not set up: it has no address."));
    EXPECT_FALSE(app.shows("webPopup"));
    EXPECT_TRUE(app.http.requests.empty());
}

TEST(MoreGames, TheBackKeyClosesThePageAndOnlyThenTheGame)
{
    test::Harness app;
    app.files.put("services.json", R"({"moreGames": {"host": "https://games.test"}})");
    app.boot(programInfo());
    app.tap("btMoreGames");
    // With an alert above the page, the back key has three layers to peel off: the alert, the page
    // and then the game itself.
    app.engine().dialogs.showAlert({"Above the page"});
    app.pressBack();
    EXPECT_TRUE(app.shows("webPopup"));

    app.pressBack();
    EXPECT_FALSE(app.shows("More Games") || app.shows("webPopup"));
    EXPECT_FALSE(app.engine().hasExited());
    app.pressBack();
    EXPECT_TRUE(app.engine().hasExited());
}

TEST(Reminder, LiesAWeekAfterTheLastResumeUnlessItIsSwitchedOff)
{
    test::Harness app;
    ZQ& zq = static_cast<Kelvane&>(app.boot(programInfo())).zq;
    auto& service = app.localServices().notifications();
    const auto expectOneInAWeek = [&] {
        const engine::LocalNotification reminder{"It's time to fight! Come and play Kelvane", 1, "default"};
        // 604800 seconds are seven days. ElementsAre with one pair also proves that a new reminder
        // replaces the old one instead of joining it.
        EXPECT_THAT(service.pending(), ElementsAre(Pair(app.system.wallClock() + 604800s, reminder)));
    };
    expectOneInAWeek();

    service.setBadge(1);
    app.suspend();
    // Eight days pass while the game is suspended, so the reminder falls due before the resume.
    // The player must then find the badge cleared and a new reminder set a week from the new date.
    app.system.date += std::chrono::days{8};
    app.resume();
    app.advance();
    expectOneInAWeek();
    EXPECT_EQ(service.badge(), 0);
    EXPECT_EQ(app.alertTitle(), "") << "A player who is back needs no reminder";

    zq.localNotifications.setEnableLocalNotifications(false);
    app.engine().exit();
    app.boot(programInfo());
    // The service is fetched again because the game was booted anew, and the reference above
    // belongs to the earlier boot.
    EXPECT_TRUE(app.localServices().notifications().pending().empty());
}

} // namespace
} // namespace kelvane
