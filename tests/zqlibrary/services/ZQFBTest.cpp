/*
 * Drives ZQFB through a queue that holds requests until the player has logged in and then sends
 * them one at a time. The fixture lets a test play the player and the server in turn: it makes
 * calls, answers the login alert, and then answers whichever HTTP request is open. That order
 * matters, since a later request goes out once the one before it has been answered. Callbacks
 * leave their traces in called and results, which the tests compare at the end. The last test puts
 * ZQAchievementsReporter in front of the same queue.
 */
#include "zqlibrary/services/ZQFB.h"
#include "desktop/services/GraphClient.h"
#include "tests/support/OutsideData.h"
#include "tests/zqlibrary/services/ServicesFixture.h"
#include "zqlibrary/economy/ZQAchievementsManager.h"
#include "zqlibrary/services/ZQAchievementsReporter.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

using nlohmann::json;

struct ZQFBTest : ServicesFixture {
    void answerLogin(const char* button = "Allow")
    {
        app.answerAlert(button);
        app.advance();
    }

    void logIn()
    {
        fb.login();
        answerLogin();
    }

    // The path may be just part of the address: "me/friends" also answers "me/friends?after=more".
    // Running the app on afterwards gives the queue the chance to send its next request before the
    // test looks again.
    void answer(const std::string& path, const std::string& body, int status = 200)
    {
        app.http.answer("https://graph.test/v1/" + path, status, body);
        app.advance();
    }

    ZQFB::Callback note(const std::string& name)
    {
        return [this, name] { called.push_back(name); };
    }

    ZQFB::Callback keep()
    {
        return [this](const json& result) { results.push_back(result); };
    }

    desktop::GraphClient service{
        engine, {R"({"facebook": {"graphEndpoint": "https://graph.test/v1", "userToken": "t"}})", "test"}};
    // The app token holds two characters that need escaping, so a request that carries it has to
    // show a%7Cb%26c.
    ZQFB fb{service,
            app.http,
            engine.dialogs,
            settings,
            {.appToken = "a|b&c", .graphEndpoint = "https://graph.test/v1"}};
    std::vector<std::string> called;
    std::vector<json> results;
};

TEST_F(ZQFBTest, RequestsWaitForOneLogInAndGoOutOneAtATimeInOrder)
{
    // The three calls come before any login, so they must be held and share one login alert. The
    // ids contain a slash, a question mark and an ampersand, which have to arrive escaped or they
    // would change the path of the request.
    fb.postToWall({.name = "first"}, note("first"));
    fb.likeObject("a/b?c", note("second"));
    fb.postPhotoToWall({}, note("third"), "you&me");
    EXPECT_THAT(engine.dialogs.alert()->message, testing::HasSubstr("publish_actions"));
    answerLogin();
    EXPECT_TRUE(fb.didLogin());

    // One open request per pass shows that the next one is held back until the answer is in, and
    // that the order of the calls is kept.
    for (const char* path : {"me/feed", "a%2Fb%3Fc/likes", "you%26me/feed"}) {
        EXPECT_EQ(app.http.openCount(), 1);
        answer(path, "true");
    }
    EXPECT_THAT(called, ElementsAre("first", "second", "third"));
    EXPECT_EQ(app.alertTitle(), "");
}

TEST_F(ZQFBTest, ACancelledLogInOrALogOutDropsWhatWaits)
{
    fb.postToWall({}, note("first"));
    fb.postToWall({}, note("second"));
    // Cancelling must drop both posts. If the second stayed in the queue, it would bring up a
    // login alert of its own.
    answerLogin("Cancel");
    EXPECT_EQ(app.alertTitle(), "");

    logIn();
    fb.logout(note("logout"));
    // This call is queued behind the logout and goes with it, so no request is sent and the logout
    // callback is the one that runs.
    fb.getPlatformInfo();
    app.advance();
    EXPECT_THAT(called, ElementsAre("logout"));
    EXPECT_THAT(app.http.requests, IsEmpty());
    EXPECT_FALSE(fb.didLogin());
}

TEST_F(ZQFBTest, AFailedPostIsAnErrorAndTheQueueMovesOn)
{
    // Failure takes several forms: no connection, a bad status whose body looks like a success, an
    // error message of the wrong type, an error under status 200, and a plain false. The message
    // of 100,000 characters checks that the alert shortens what the server sends.
    std::vector<engine::HttpResponse> failures{
        {.error = "Timeout"},
        {.status = 500, .body = R"({"id": "1"})"},
        {.status = 400, .body = R"({"error": {"message": [], "code": 1}})"},
        {.status = 200, .body = R"({"error": {"message": ")" + std::string(100'000, 'x') + R"("}})"},
        {.status = 200, .body = "false"},
    };
    for (const auto& body : test::unreadableAnswers())
        failures.push_back({.status = 200, .body = body});

    logIn();
    // The loop posts once more than there are failures. The extra request is still waiting after
    // the last failure and receives the good answer below.
    for (std::size_t count = 0; count <= failures.size(); ++count)
        fb.postToWall({});
    for (const auto& failure : failures) {
        app.http.answer("me/feed", failure);
        app.advance();
        // A missing alert has to stop the test here, because the remaining answers would no longer
        // match their requests. The body is cut to 40 characters to keep the long one out of the
        // output.
        ASSERT_EQ(app.alertTitle(), "FB-Error") << failure.body.substr(0, 40);
        EXPECT_LT(engine.dialogs.alert()->message.size(), 1000);
        app.answerAlert("OK");
    }
    answer("me/feed", R"({"id": "1"})");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Share on Facebook", "Message posted!", "Ok"}));
}

TEST_F(ZQFBTest, WithoutAnEndpointEachRequestSaysSoOnce)
{
    // No options are given, so this object has no endpoint. Its two posts must each end in a
    // message of their own, without a login alert first and without a request.
    ZQFB bare{*app.services().socialNetwork, app.http, engine.dialogs, settings};
    bare.postToWall({});
    bare.postToWall({});
    app.advance();
    for (int request = 0; request < 2; ++request) {
        EXPECT_TRUE(app.shows("Sharing is not set up."));
        app.answerAlert("OK");
    }
    app.advance(1s);
    EXPECT_EQ(app.alertTitle(), "");
    EXPECT_THAT(app.http.requests, IsEmpty());
}

TEST_F(ZQFBTest, ADialogEndsEitherWayAndLetsTheNextRequestGo)
{
    logIn();
    // Both dialogs and the platform request are queued together. Cancel has to end the first
    // dialog without a request, or the second would never appear. Post then sends me/feed, and the
    // platform request follows once that is answered.
    fb.showDialog();
    fb.showDialog();
    fb.getPlatformInfo();
    app.answerAlert("Cancel");
    app.advance();
    app.answerAlert("Post");
    answer("me/feed", "{}");
    answer("platform", "{}");
}

TEST_F(ZQFBTest, FriendsWithTheAppAreFilteredAndStartFromAnEmptyList)
{
    logIn();
    fb.getUserInfo({});
    fb.getUserFriendsWithApp(keep());
    answer("me", R"({"id": "7"})");
    // Just the entry whose installed is exactly true may pass. The number 1 does not count, and
    // entries that are not objects are skipped.
    answer("me/friends?fields=name,installed",
           R"({"data": [{"name": "a", "installed": true}, {"name": "b"}, {"installed": 1}, 5, null]})");
    EXPECT_THAT(results, ElementsAre(R"([{"name": "a", "installed": true}])"_json));
}

TEST_F(ZQFBTest, PagingNeitherLeavesTheEndpointNorGoesOnForEver)
{
    const auto page = [](const json& next) {
        return json{{"data", {{{"name", "a"}}}}, {"paging", {{"next", next}}}}.dump();
    };
    logIn();
    // These links differ from the endpoint in ways that a careless prefix check could miss: a
    // longer host, the real host placed before an @, v10 in place of v1, a path that climbs out
    // with "..", plain http, and no address at all. The list must end after its first page, with
    // one call of the callback.
    for (const char* link :
         {"https://graph.test.evil.test/v1/x", "https://graph.test@evil.test/v1/x",
          "https://graph.test/v10/x", "https://graph.test/v1/../x", "http://graph.test/v1/x", "x"}) {
        results.clear();
        fb.getUserFriends(keep());
        answer("me/friends", page(link));
        ASSERT_EQ(results.size(), 1) << link;
    }

    fb.getUserFriends(keep());
    // Here the next link is allowed but leads back to itself on each page. The limit of 1000 keeps
    // the test finite. Two results, one left from the last link above and one from this call,
    // prove that the paging ended by itself before that.
    for (int count = 0; count < 1000 && app.http.openCount() > 0; ++count)
        answer("me/friends", page("https://graph.test/v1/me/friends?after=more"));
    EXPECT_EQ(results.size(), 2);
}

TEST_F(ZQFBTest, AScoreGoesToThePlayersOwnIdOnceThatIsKnown)
{
    logIn();
    // Looking up someone else must not set the player's own id, so the score below still asks for
    // "me" and does not go to 999.
    fb.getUserInfo({}, "friend");
    answer("friend", R"({"id": "999"})");
    fb.setScore(5);
    // An id that is an object is of no use, and the score of 5 is dropped with nothing left open.
    answer("me", R"({"id": {}})");
    EXPECT_EQ(app.http.openCount(), 0);

    // The failed lookup is not remembered: the next score asks for "me" again. The id 7/x then
    // appears as 7%2Fx in the path, and the request carries the app token, not the user token "t".
    fb.setScore(120, [this] { called.emplace_back("score"); });
    answer("me", R"({"id": "7/x"})");
    EXPECT_EQ(app.http.requests.back().method, engine::HttpRequest::Method::post);
    answer("7%2Fx/scores?score=120&access_token=a%7Cb%26c", "true");
    EXPECT_THAT(called, ElementsAre("score"));
}

TEST_F(ZQFBTest, AnAchievementIsCompleteOnlyIfTheAnswerSaysSo)
{
    // The status alone does not decide. An error with code 3501 counts as complete despite status
    // 400, whereas code 190 does not, although it comes with status 200.
    const std::pair<engine::HttpResponse, bool> cases[]{
        {{.status = 200, .body = "true"}, true},
        {{.status = 400, .body = R"({"error": {"code": 3501}})"}, true},
        {{.status = 200, .body = R"({"error": {"code": 190}})"}, false},
        {{.status = 200, .body = R"({"error": "no"})"}, false},
        {{.status = 500, .body = "{}"}, false},
        {{.status = 200, .body = "<html>"}, false},
        {{.error = "Timeout"}, false},
    };
    logIn();
    fb.getUserInfo({});
    answer("me", R"({"id": 7})");
    for (const auto& [response, expected] : cases) {
        // Starts out unset, so a callback that never ran is told apart from one that reported
        // false.
        std::optional<bool> didComplete;
        fb.completeAchievement("http://a.test/?n=1", [&](const ZQFB::AchievementResult& result) {
            didComplete = result.didComplete;
        });
        app.http.answer("7/achievements?achievement=http%3A%2F%2Fa.test%2F%3Fn%3D1&access_token=", response);
        EXPECT_EQ(didComplete, expected) << response.body;
    }
}

TEST_F(ZQFBTest, TheReporterForwardsAchievementsUntilItIsShutDown)
{
    ZQDB db{app.files, app.system};
    const ZQDevices iPhone = devices("iPhone OS");
    ZQGameNetwork network{*app.services().gameNetwork,
                          db,
                          iPhone,
                          {.achievements = {{"brave", {.gamecenterID = "game.brave"}}}}};
    ZQAchievementsReporter reporter{engine.bus, network, fb};
    app.advance();
    const auto complete = [&](const ZQAchievement& achievement) {
        engine.bus.dispatch(AchievementsEvent{AchievementsEvent::Phase::completed,
                                              {std::make_shared<ZQAchievement>(achievement)}});
        app.advance();
    };

    // The game network gets the achievement in any case, but without a login the Facebook part
    // must stay silent and not raise an alert.
    complete({.achievementID = "brave", .facebookURL = "http://a.test/brave"});
    EXPECT_EQ(network.isAchievUnlocked("brave"), true);
    EXPECT_EQ(app.alertTitle(), "") << "A player who never logged in is not asked to";

    logIn();
    // An achievement without a facebookURL sends nothing, so the first request belongs to the next
    // one. That asks for the player's id before it can post.
    complete({});
    complete({.facebookURL = "http://a.test/quick"});
    answer("me", R"({"id": "7"})");
    answer("7/achievements?achievement=http%3A%2F%2Fa.test%2Fquick", "true");

    reporter.shutdown();
    complete({.facebookURL = "http://a.test/late"});
    EXPECT_EQ(app.http.openCount(), 0);
}

} // namespace
} // namespace zq
