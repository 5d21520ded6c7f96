/*
 * Opens the page of more games in a web popup and follows what its links do. A link to a store
 * leaves the app and closes the page, other web links load inside it, and errors close it. The
 * tests supply the page themselves and then tap its link, so the popup must have made its request
 * before the answer is given.
 */
#include "zqlibrary/services/ZQMoreGames.h"
#include "tests/zqlibrary/services/ServicesFixture.h"

namespace zq {
namespace {

struct ZQMoreGamesTest : ServicesFixture {
    ZQUI ui{engine, platform};
    ZQTimer timer{engine.timers};
    ZQMoreGames moreGames{engine,  *app.services().webPopup,
                          ui,      timer,
                          library, {"http://games.test/", "apps.test", "play.test"}};

    // Forgets earlier addresses first, so openedUrls holds just what this link opened. It may be
    // called while a page is still up.
    void tapLinkTo(const std::string& link)
    {
        app.system.openedUrls.clear();
        moreGames.open();
        app.advance();
        app.http.answer("games.test", 200, "<a href='" + link + "'>Link</a>");
        app.tap("Link");
    }
};

TEST_F(ZQMoreGamesTest, CoversTheGameUntilItIsClosed)
{
    int touches = 0;
    // Counts the touches that get through to the game beneath the popup; neither the title nor the
    // close button may let one pass.
    const auto listening = engine.bus.subscribe<engine::TouchEvent>([&](const auto&) { ++touches; });
    const auto before = app.census();
    moreGames.open();
    // The second call comes before the first has sent anything, so the first request already goes
    // to the other address.
    moreGames.open("http://other.test/");
    app.advance();
    EXPECT_EQ(app.http.requests.at(0).url, "http://other.test/");
    EXPECT_EQ(app.find("webPopup")->contentBounds(), (engine::Bounds{0, 44, 480, 320}));

    app.tap("More Games");
    app.tap("closeBtn");
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQMoreGamesTest, StoreLinksOpenOutsideAndCloseThePage)
{
    // Web links to the first store swap their scheme for itms-apps and keep the rest, even the
    // case of the host. Those to the second keep only the id, cut at the next question mark:
    // "a.b?from=x?y" becomes a.b.
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"lumora:close", {}},
        {"https://apps.test/app/id1?mt=8", {"itms-apps://apps.test/app/id1?mt=8"}},
        {"http://APPS.test/app", {"itms-apps://APPS.test/app"}},
        {"itms-apps://apps.test/app", {"itms-apps://apps.test/app"}},
        {"https://play.test/store/details?id=a.b?from=x?y", {"market://details?id=a.b"}},
        {"market://details?id=a.b", {"market://details?id=a.b"}},
    };
    for (const auto& [link, opened] : cases) {
        tapLinkTo(link);
        // The page is still there right after the tap and goes when the timer next runs.
        EXPECT_TRUE(app.shows("More Games")) << link;
        app.advance(1ms);
        EXPECT_THAT(app.texts(), IsEmpty()) << link;
        EXPECT_EQ(app.system.openedUrls, opened) << link;
    }
}

TEST_F(ZQMoreGamesTest, LinksThatOnlyLookLikeAStoresAreLoadedAsPages)
{
    // The host must match as a whole, and the last link shows that even the right host needs an id
    // to count as a store link.
    for (const char* link : {"https://apps.test.evil.test/app", "https://apps.test@evil.test/app",
                             "https://play.testing/?id=a.b", "https://play.test/about"}) {
        tapLinkTo(link);
        EXPECT_EQ(app.http.requests.back().url, link);
        EXPECT_THAT(app.system.openedUrls, IsEmpty());
    }
}

TEST_F(ZQMoreGamesTest, EveryErrorClosesThePageButOnlyALostConnectionIsTold)
{
    tapLinkTo("file:///etc/passwd");
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_THAT(app.system.openedUrls, IsEmpty());

    // Unlike the refused file address above, a lost connection brings up an alert, and the page is
    // gone once that is answered.
    tapLinkTo("/next");
    app.http.fail("/next");
    EXPECT_EQ(app.alertTitle(), "Error");
    app.answerAlert("Ok");
    EXPECT_THAT(app.texts(), IsEmpty());
}

} // namespace
} // namespace zq
