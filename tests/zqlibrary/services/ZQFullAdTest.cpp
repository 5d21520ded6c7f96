/*
 * Checks how ZQFullAd gets a full-screen banner and shows it: init loads an index, picks the entry
 * for this app, fetches its image into the temporary folder, and showFullAd slides it in. Whatever
 * goes wrong on the way ends in a warning on the console and a default banner. Most tests answer
 * the requests by hand, and they must answer the index before the image, since the index names the
 * image. The last test uses a real client and a local server, to count what is downloaded and what
 * comes from the cache.
 */
#include "zqlibrary/services/ZQFullAd.h"
#include "desktop/http/CurlHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/OutsideData.h"
#include "tests/zqlibrary/services/ServicesFixture.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

using engine::Folder;
using nlohmann::json;

// The entry's name in the index becomes the file name, so "summer" is stored as summer.jpg.
const engine::File kCached{"summer.jpg", Folder::temporary};

// Puts an entry for another app beside the one under test, so that the choice by bundle is
// exercised too.
std::string indexOf(const std::string& name, const std::string& image, const char* purge = "false")
{
    const json entry{
        {"apps", {"com.example.game"}}, {"img", image}, {"url", "http://shop.test/"}, {"purge", purge}};
    return json{{"another", {{"apps", {"com.example.other"}}}}, {name, entry}}.dump();
}

struct ZQFullAdTest : ServicesFixture {
    void initFrom(const std::string& index, int status = 200)
    {
        // Clearing first lets a test compare the whole console with the warnings of this one init.
        app.system.console.clear();
        fullAd.init("http://ads.test/index");
        app.http.answer("/index", status, index);
    }

    std::string linkOfBanner()
    {
        fullAd.showFullAd();
        // The banner takes up to 250 ms to slide into place, and the tap has to wait for that.
        app.advance(250ms);
        app.tap("fullAdBanner");
        return app.system.openedUrls.back();
    }

    ZQAnalytics analytics{*app.services().analytics, platform, {}};
    ZQTransition transition{engine.tweens};
    ZQFullAd fullAd{
        engine,    transition,
        analytics, android,
        library,   {.iosDefault = {{"zqlibrary/ZQAssets/ZQClose_button.png", "http://default.test/"}}}};
};

TEST_F(ZQFullAdTest, ShowsOnceTheImageIsInPlaceAndLeavesNothingBehind)
{
    // The census is compared after the close button, after the back button and after a tap on the
    // banner, so each way out has to remove whatever the banner added.
    const auto before = app.census();
    initFrom(indexOf("summer", "http://ads.test/image"));
    fullAd.showFullAd();
    // The index alone is not enough. Until the image has arrived, showFullAd only warns.
    EXPECT_THAT(app.system.console, ElementsAre("WARNING: ZQFullAd not initiated yet, call init first"));

    app.http.answer("/image", 200, test::someImage(app.files));
    fullAd.showFullAd();
    EXPECT_FALSE(app.shows("fullAdBanner"));
    app.advance(250ms);
    EXPECT_EQ(app.find("fullAdBanner")->contentBounds(), (engine::Bounds{80, 0, 400, 320}));
    EXPECT_EQ(app.files.get("analytics.log"), "fullbanner-impression\n");
    app.tap("fullAdCloseBtn");
    EXPECT_EQ(app.census(), before);
    fullAd.showFullAd();
    app.pressBack();
    app.advanceFrames(); // The slide was under way, and the next frame drops it.
    EXPECT_EQ(app.census(), before);
    EXPECT_THAT(app.system.openedUrls, IsEmpty());

    EXPECT_EQ(linkOfBanner(), "http://shop.test/");
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQFullAdTest, AnIndexOfNoUseFallsBackOnTheDefault)
{
    app.system.console.clear();
    fullAd.init();
    EXPECT_THAT(app.system.console, ElementsAre("WARNING: No json url specified, using default"));

    constexpr auto kFailed = "WARNING: Fullbanner Info Download failed, using default";
    // The index itself is good, so it must be the status 500 that rejects it.
    initFrom(indexOf("summer", "http://ads.test/image"), 500);
    EXPECT_THAT(app.system.console, ElementsAre(kFailed));
    for (const auto& index : test::unreadableAnswers()) {
        initFrom(index);
        EXPECT_THAT(app.system.console, ElementsAre(kFailed));
    }

    // These indexes can be read but hold no usable entry, which gives a different warning. The
    // first has entries and app lists of the wrong type. The others have names that cannot serve
    // as a file name, such as "../documents/save", which would lead out of the temporary folder.
    std::vector<std::string> indexes{R"({"a": 1, "b": {"apps": "com.example.game"}, "c": {"apps": [{}]}})"};
    for (const char* name : {"../documents/save", "/tmp/x", "a\\b", "..", "", "a\nb"})
        indexes.push_back(indexOf(name, "http://ads.test/image"));
    for (const auto& index : indexes) {
        initFrom(index);
        EXPECT_THAT(app.system.console, ElementsAre("WARNING: No fullbanner for this app, using default"))
            << index;
    }
    EXPECT_EQ(linkOfBanner(), "http://default.test/");
}

TEST_F(ZQFullAdTest, AFailedDownloadLeavesNothingInTheCache)
{
    const std::string image = test::someImage(app.files);
    // The second response carries a whole image under status 500, and the third has status 200 but
    // only half the image. Neither the body nor the status is enough alone, and no file may remain
    // after any of them.
    for (const engine::HttpResponse& response :
         {engine::HttpResponse{.error = "Timeout"},
          {.status = 500, .body = image},
          {.status = 200, .body = image.substr(0, image.size() / 2)}}) {
        initFrom(indexOf("summer", "http://ads.test/image"));
        app.http.answer("/image", response);
        EXPECT_THAT(app.system.console,
                    ElementsAre("WARNING: Fullbanner Img Download failed, using default"));
        EXPECT_FALSE(app.files.exists(kCached));
    }
}

TEST(ZQFullAdOverHttp, TheImageIsFetchedAgainOnlyWhenStalePurgedOrDamaged)
{
    test::LoopbackServer server;
    desktop::CurlHttp client;
    test::Harness app;
    app.useHttp(client);
    app.restart();
    const ZQDevices platform{app.system};
    ZQAnalytics analytics{*app.services().analytics, platform, {}};
    server.on("/image", {.body = test::someImage(app.files)});

    // Tells whether one launch fetched the image: two requests mean index and image, one means
    // that the image came from the cache. The clock is set to the file's own time plus age. The
    // banner object is new on each call, so only the file links one launch to the next.
    const auto downloads = [&](std::chrono::seconds age, const char* purge) {
        if (const auto modified = app.files.modificationTime(kCached))
            app.system.date = (*modified + age).time_since_epoch();
        server.on("/index", {.body = indexOf("summer", server.url("/image"), purge)});
        const auto earlier = server.requests().size();
        ZQTransition transition{app.engine().tweens};
        ZQFullAd fullAd{app.engine(), transition, analytics, platform, {.androidBundle = "com.example.game"}};
        fullAd.init(server.url("/index"));
        // The answers arrive over a real connection, so showing is tried again until the banner is
        // up.
        EXPECT_TRUE(test::deliverUntil(client, [&] {
            fullAd.showFullAd();
            return app.shows("fullAdCloseBtn");
        }));
        app.tap("fullAdCloseBtn");
        return server.requests().size() - earlier == 2;
    };
    // No file exists yet, so age has no effect and the image has to be fetched.
    EXPECT_TRUE(downloads(0s, "false"));
    // A copy lasts for less than an hour: at 3599 seconds it is used, at 3600 it is fetched again.
    // Purge and damage both override a fresh copy.
    EXPECT_FALSE(downloads(3599s, "false"));
    EXPECT_TRUE(downloads(3600s, "false"));
    EXPECT_TRUE(downloads(0s, "true"));
    app.files.put(kCached, "damaged");
    EXPECT_TRUE(downloads(0s, "false"));
}

} // namespace
} // namespace zq
