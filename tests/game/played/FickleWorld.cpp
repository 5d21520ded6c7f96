/*
 * Plays the store and the web servers for a game under test, with dice deciding how well they
 * behave. The services file sends the game to made-up hosts, and soundAnswerTo knows these by
 * their prefix and picks a fitting reply. One call of changeStore or answerRequest makes one
 * change, and catchUp repeats answerRequest until nothing is open.
 */
#include "tests/game/played/FickleWorld.h"

#include "desktop/services/LocalServices.h"
#include "tests/support/OutsideData.h"

namespace test {

using Behaviour = desktop::TestStore::Behaviour;

namespace {

// The hosts must stay in step with the prefixes in soundAnswerTo.
constexpr char kServices[] = R"({
    "app": {"appstoreID": "1", "androidBundle": "com.example.kelvane"},
    "rating": {"storeHost": "https://store.test"},
    "register": {"host": "https://register.test"},
    "moreGames": {"host": "https://games.test", "appStoreHostName": "store.test"},
    "chartboost": {"android": {"appId": "1", "appSignature": "2"}},
    "facebook": {"graphEndpoint": "https://graph.test", "userToken": "token"},
    "push": {"host": "https://push.test", "deviceToken": "token",
             "release": {"appKey": "key", "appSecret": "secret"}},
    "ads": {"urliOS": "https://ads.test/ios", "urlAndroid": "https://ads.test/android"}
})";

constexpr char kAdList[] = R"({
    "adDelay": 10,
    "animation": {"enabled": true, "targetx": 80, "targety": 400, "duration": 1000},
    "networks": [
        {"name": "image", "weight": 50,
         "networkParams": {"imageUrl": "https://banners.test/1", "clickUrl": "https://shop.test/"}},
        {"name": "image", "weight": 50, "networkParams": {"imageUrl": "https://banners.test/2"}}
    ]
})";

constexpr char kGamesPage[] = R"(<title>Our games</title>
    <a href="/next">Next page</a> <a href="https://store.test/app">One</a>
    <a href="market://details?id=a.b">Two</a> <a href="mailto:us@games.test">Write</a>
    <a href="lumora:close">Close</a> <p>That is all.</p>)";

} // namespace

std::string FickleWorld::servicesFile()
{
    return kServices;
}

void FickleWorld::changeStore()
{
    using enum Behaviour;
    auto& store = app_.localServices().store();
    // Listing normal three times among six gives it half of the draws, and the others a sixth
    // each.
    store.setBehaviour(dice_.anyOf({normal, normal, normal, failing, refusing, silent}));
}

void FickleWorld::answerRequest()
{
    const auto urls = app_.http.openUrls();
    // The host holds answers back during a suspension.
    if (urls.empty() || app_.engine().isSuspended())
        return;
    const std::string url = dice_.anyOf(urls);
    // Three answers in four are sound. Of the rest a third fail outright, 1 in 12 overall, and 1
    // in 6 overall get an odd body, possibly with status 200.
    if (!dice_.oneIn(4))
        app_.http.answer(url, 200, soundAnswerTo(url));
    else if (dice_.oneIn(3))
        app_.http.fail(url);
    else
        app_.http.answer(
            url, dice_.anyOf({200, 404, 500}),
            dice_.anyOf({"", "null", "\xFF\xFE", R"({"id": )", R"({"error": {"message": "No"}})"}));
    app_.engine().settle();
}

void FickleWorld::catchUp()
{
    app_.localServices().store().setBehaviour(Behaviour::normal);
    // Advances before each count, since an answer can lead to a new request, as the ad list does
    // for its banners. The engine must not be suspended, or answerRequest would leave the count as
    // it is.
    for (app_.advance(); app_.http.openCount() > 0; app_.advance())
        answerRequest();
}

std::string FickleWorld::soundAnswerTo(const std::string& url)
{
    if (url.starts_with("https://ads.test"))
        return kAdList;
    if (url.starts_with("https://banners.test"))
        return someImage(app_.files);
    if (url.starts_with("https://games.test"))
        return kGamesPage;
    // Any other host, such as the push server, gets this small object.
    return R"({"id": "1"})";
}

} // namespace test
