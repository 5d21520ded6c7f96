/*
 * Runs image ads from the ad list to the picture on screen, with the web answered by hand. A list
 * must be accepted before rotation starts and the banner shows; after that a picture request stays
 * open until the test answers or fails it. Tests move time on with app.advance().
 */
#include "desktop/services/ImageAds.h"
#include "tests/support/Harness.h"
#include "tests/support/OutsideData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Bounds;
using nlohmann::json;

json network(const std::string& name, int weight, int priority)
{
    return {{"name", "image"},
            {"weight", weight},
            {"backfillpriority", priority},
            {"networkParams",
             {{"imageUrl", "http://ads.test/" + name}, {"clickUrl", "http://shop.test/" + name}}}};
}

// update() replaces a top-level key as a whole, so a change to networks drops network a.
json adList(const json& changes = json::object())
{
    json list{{"animation", {{"enabled", false}}}, {"adDelay", 30}, {"networks", {network("a", 100, 1)}}};
    list.update(changes);
    return list;
}

struct Ads {
    test::Harness app;
    ImageAds ads{app.engine()};

    bool start(const std::string& list)
    {
        bool ready = false;
        // The callback writes to a local variable, so the answer must come before this function
        // returns.
        const auto request = ads.start({"http://ads.test/list"}, [&](bool answer) { ready = answer; });
        app.http.answer("/list", 200, list);
        return ready;
    }

    void showFrom(const json& list)
    {
        ASSERT_TRUE(start(list.dump()));
        ads.startRotation();
        ads.showBanner();
    }

    void serve(const std::string& name) { app.http.answer("test/" + name, 200, test::someImage(app.files)); }
    Bounds banner() { return app.shows("adBanner") ? app.find("adBanner")->contentBounds() : Bounds{}; }
};

// Ads stands apart from the fixture, so a test can build one with its own screen and model.
struct ImageAdsTest : testing::Test, Ads {};

TEST_F(ImageAdsTest, DoesNotStartFromWhatIsNoAdList)
{
    auto lists = test::unreadableAnswers();
    for (const char* change : {R"({"animation": null})", R"({"networks": {}})", R"({"networks": [7]})",
                               R"({"adDelay": "soon"})", R"({"networks": [{"name": "image"}]})"})
        lists.push_back(adList(json::parse(change)).dump());
    for (const auto& list : lists)
        EXPECT_FALSE(start(list)) << list.substr(0, 80);
}

// Network a holds 80 of 100 in weight, so it leads about 800 of 1000 draws, with a standard
// deviation near 13. The weight of 0 keeps c from coming first.
TEST(AdList, DrawsByWeightAndLeavesDisabledNetworksOut)
{
    json off = network("off", 100, 0);
    off["enabled"] = false;
    const auto list = AdList::parse(
        adList({{"networks", {off, network("a", 80, 1), network("b", 20, 2), network("c", 0, 0)}}}).dump());
    engine::Random random{1};
    std::map<std::string, int> firsts;
    for (int draw = 0; draw < 1000; ++draw)
        ++firsts[list->drawNetworks(random).front().imageUrl];
    // Checked before firsts[...] is read, which would add a missing key.
    EXPECT_EQ(firsts.size(), 2);
    EXPECT_NEAR(firsts["http://ads.test/a"], 800, 40);
}

// Weight puts a first in spite of its priority 9. When it fails, the rest follow by rising
// priority: b (2), whose answer is no image, then c (3). The entry named video is passed over.
TEST_F(ImageAdsTest, BackFillsInOrderUntilANetworkHasAPicture)
{
    const json unknown{{"name", "video"}, {"backfillpriority", 0}};
    showFrom(adList({{"networks", {network("c", 0, 3), network("a", 100, 9), unknown, network("b", 0, 2)}}}));
    app.http.answer("test/a", 500);
    app.http.answer("test/b", 200, "no picture");
    serve("c");

    app.drag({200, 20}, {100, 20});
    EXPECT_THAT(app.system.openedUrls, testing::IsEmpty()) << "A swipe is no tap";
    app.tap("adBanner");
    EXPECT_THAT(app.system.openedUrls, testing::ElementsAre("http://shop.test/c"));
}

// Hiding and showing at 29 s brings no early request; the 30th second does. Later the banner is
// hidden for an hour without a request, and showing it asks at once because the delay is long
// over.
TEST_F(ImageAdsTest, AsksOncePerDelayAndOnlyWhileShown)
{
    showFrom(adList());
    serve("a");
    app.advance(29s);
    ads.hideBanner();
    ads.showBanner();
    EXPECT_EQ(app.http.openCount(), 0);
    app.advance(1s);
    app.http.fail("test/a");
    EXPECT_TRUE(app.shows("adBanner")) << "The old banner stays";

    app.advance(30s);
    ads.hideBanner();
    serve("a");
    app.advance(1h);
    EXPECT_FALSE(app.shows("adBanner"));
    EXPECT_EQ(app.http.openCount(), 0);
    ads.showBanner();
    EXPECT_EQ(app.http.openCount(), 1);
}

TEST_F(ImageAdsTest, NoDelayMakesAFloodOfRequests)
{
    showFrom(adList({{"adDelay", -5}}));
    serve("a");
    app.advance(900ms);
    EXPECT_EQ(app.http.openCount(), 0);
}

// Bounds are left, top, right, bottom. Unscaled, the banner is 320 by 48, so x 10 and y 20 end at
// 330 and 68. An xscale without yscale is ignored; 0.5 and 2 together give 160 by 96.
TEST(ImageAdsBanner, IsPlacedAndScaledAsTheListSays)
{
    const struct {
        const char* fields;
        const char* model;
        Bounds expected;
    } cases[]{
        {R"({"x": 10, "y": 20})", "iPad", {10, 20, 330, 68}},
        {R"({"xscale": 0.5})", "PC", {0, 0, 320, 48}},
        {R"({"xscale": 0.5, "yscale": 2})", "PC", {0, 0, 160, 96}},
        {R"({"dontScaleOnIPAD": true})", "PC", {0, 0, 320, 48}},
        {R"({"dontScaleOnIPAD": true})", "iPad", {0, 0, 150, 22.5}},
    };
    for (const auto& [fields, model, expected] : cases) {
        Ads on{test::Harness{{.screen = {960, 720}, .model = model}}};
        on.showFrom(adList(json::parse(fields)));
        on.serve("a");
        EXPECT_EQ(on.banner(), expected) << fields << " on " << model;
    }
}

// The duration covers both ways: 500 ms out to 200 and 500 ms back, so the top passes 100 after
// 250 ms and after 750 ms.
TEST_F(ImageAdsTest, ANewBannerMovesOutToTheTargetAndBack)
{
    showFrom(
        adList({{"animation", {{"enabled", true}, {"targetx", 0}, {"targety", 200}, {"duration", 1000}}}}));
    serve("a");
    app.advance(30s);
    serve("a");
    for (const double top : {100, 200, 100, 0}) {
        app.advance(250ms);
        EXPECT_NEAR(banner().top, top, 8);
    }
}

// The square picture takes the full height of 200, so its left is (300 - 200) / 2 = 50. Hiding
// also drops the second request.
TEST_F(ImageAdsTest, AFullAdFitsItsFrameAndDoesNotArriveAfterItWasHidden)
{
    ASSERT_TRUE(start(adList().dump()));
    ads.showFullAd({0, 0, 300, 200});
    serve("a");
    const Bounds shown = app.find("fullAd")->contentBounds();
    EXPECT_NEAR(engine::distance(shown.topLeft(), {50, 0}), 0, 1e-9);
    EXPECT_NEAR(engine::distance(shown.center(), {150, 100}), 0, 1e-9);

    ads.showFullAd({0, 0, 300, 200});
    ads.hideFullAd();
    EXPECT_FALSE(app.shows("fullAd"));
    EXPECT_EQ(app.http.openCount(), 0);
}

} // namespace
} // namespace desktop
