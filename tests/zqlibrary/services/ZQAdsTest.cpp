#include "desktop/services/LocalServices.h"
#include "tests/support/OutsideData.h"
#include "tests/zqlibrary/services/ServicesFixture.h"
#include "zqlibrary/ZQNatives/ZQChartboost.h"
#include "zqlibrary/services/ZQAdsOverlay.h"

namespace zq {
namespace {

using engine::Bounds;

struct ZQAdsTest : ServicesFixture {
    explicit ZQAdsTest(test::HarnessOptions options = {}) : ServicesFixture{std::move(options)}
    {
        ZQAdsOverlay::define({engine, ads, shop, products, notification, library});
    }

    void becomeReady()
    {
        app.http.answer("/ios", 200, R"({"animation": {}, "networks": [
            {"name": "image", "networkParams": {"imageUrl": "http://ads.test/image"}}]})");
    }

    void serveImage() { app.http.answer("/image", 200, test::someImage(app.files)); }

    void openOverlay()
    {
        ads.showFull();
        app.finishSceneChange();
        serveImage();
    }

    bool overlayIsGone()
    {
        app.finishSceneChange();
        return !engine.scenes.overlay() && !app.shows("fullAd") && !ads.showingAds();
    }

    ZQCredits credits{store, engine.bus, app.system, ZQCreditsConfig{{"noAds", 0}}};
    ZQAds ads{*app.services().adMediation,
              engine.scenes,
              app.system,
              credits,
              platform,
              library,
              {"http://ads.test/ios", "http://ads.test/android", "removal", "noAds"}};
    ZQProducts products{
        credits,
        ZQProductsConfig{{"removal", {.purchaseCredits = {{"noAds", 1}}, .productId = "game.removal"}}}};
    ZQNotification notification;
    ZQTimer timer{engine.timers};
    ZQAnalytics analytics{*app.services().analytics, platform, {}};
    ZQShopTransaction bridge{*app.services().store,
                             engine.dialogs,
                             notification,
                             products,
                             credits,
                             ZQShopTransactionConfig{kStoreGoogle}};
    ZQShop shop{bridge, products, credits, notification, analytics, timer, engine.dialogs, app.system};
};

struct ZQAdsUprightTest : ZQAdsTest {
    ZQAdsUprightTest() : ZQAdsTest{{.screen = {640, 960}}} {}
};

TEST_F(ZQAdsTest, ABannerAskedForEarlyShowsInItsPlaceOnceReady)
{
    ads.setPosition({80, 272});
    ads.show();
    EXPECT_EQ(app.http.requests.size(), 1);
    becomeReady();
    serveImage();
    EXPECT_EQ(app.find("adBanner")->contentBounds(), (Bounds{80, 272, 400, 320}));
    ads.hide();
    EXPECT_FALSE(app.shows("adBanner"));
}

TEST_F(ZQAdsTest, ABannerHiddenAgainBeforeReadinessStaysAway)
{
    ads.show();
    ads.hide();
    becomeReady();
    EXPECT_EQ(app.http.openCount(), 0);
}

TEST_F(ZQAdsTest, AfterAFailedStartAdsStayOff)
{
    app.http.fail("/ios");
    ads.show();
    ads.showFull();
    app.advance(1h);
    EXPECT_TRUE(app.system.printed("failed to start"));
    EXPECT_EQ(engine.scenes.overlay(), nullptr);
    EXPECT_EQ(app.http.requests.size(), 1);
}

TEST_F(ZQAdsTest, OnlyAPositiveBalanceRemovesTheAds)
{
    for (const double balance : {-1, 0, 1}) {
        credits.setCredits("noAds", balance);
        EXPECT_EQ(ads.shouldShowAds(), balance < 1);
    }
    for (const ZQAdsConfig& config : {ZQAdsConfig{}, ZQAdsConfig{.noAdsCredit = "unheardOf"}}) {
        const ZQAds other{
            *app.services().adMediation, engine.scenes, app.system, credits, platform, library, config};
        EXPECT_TRUE(other.shouldShowAds());
    }
}

TEST_F(ZQAdsUprightTest, TheOverlayShowsTheAdAtTheTopUntilItIsClosed)
{
    becomeReady();
    openOverlay();
    EXPECT_EQ(app.find("fullAd")->contentBounds(), (Bounds{0, 0, 320, 320}));
    EXPECT_EQ(app.find("adsOverlayCloseBtn")->contentBounds(), (Bounds{289, 449, 315, 475}));
    app.tap("adsOverlayCloseBtn");
    EXPECT_TRUE(overlayIsGone());
}

TEST_F(ZQAdsTest, BuyingTheRemovalClosesTheOverlayAndIsNotOfferedAgain)
{
    becomeReady();
    openOverlay();
    app.tap("Remove Ads");
    app.advance();
    app.answerAlert(engine.dialogs.alert()->buttons.back());
    EXPECT_TRUE(overlayIsGone());
    EXPECT_FALSE(ads.shouldShowAds());

    openOverlay();
    EXPECT_FALSE(app.shows("Remove Ads"));
}

TEST_F(ZQAdsTest, AnImmediateAnswerOfTheShopClosesTheOverlayToo)
{
    becomeReady();
    app.localServices().store().setBehaviour(desktop::TestStore::Behaviour::refusing);
    const auto subscribers = notification.subscriberCount();
    openOverlay();
    app.tap("Remove Ads");
    EXPECT_TRUE(overlayIsGone());
    EXPECT_EQ(notification.subscriberCount(), subscribers);
}

struct PlugIn : ZQNChartboost {
    std::string startedWith;
    std::function<bool()> shouldShow;
    std::vector<std::string> asked;
    std::vector<std::string> shown;

    void init(std::string_view id, std::string_view signature) override
    {
        startedWith.append(id).append(signature);
    }
    engine::Subscription registerShouldShowCallback(std::function<bool()> callback) override
    {
        shouldShow = std::move(callback);
        return {};
    }
    void showInterstitial(std::string_view location) override
    {
        asked.emplace_back(location);
        if (shouldShow && shouldShow())
            shown.emplace_back(location);
    }
};

using ZQChartboostTest = ServicesFixture;

TEST_F(ZQChartboostTest, StartsWithThePlatformsEntryAndShowsOnlyWhileEnabled)
{
    const ZQChartboostConfig config{.android = {{"id", "signature"}}};
    PlugIn plugIn;
    ZQChartboost chartboost{&plugIn, app.system, android, config};
    chartboost.showInterstitial("early");
    chartboost.adsEnabled(true);
    chartboost.showInterstitial("results");
    chartboost.adsEnabled(false);
    chartboost.showInterstitial("late");
    EXPECT_EQ(plugIn.startedWith, "idsignature");
    EXPECT_THAT(plugIn.shown, ElementsAre("results"));

    ZQChartboost{nullptr, app.system, android, config}.showInterstitial("results");
    EXPECT_TRUE(app.system.printed("ZQNChartboost is missing"));
}

TEST_F(ZQChartboostTest, APlatformWithoutAnEntryLeavesThePlugInAlone)
{
    PlugIn plugIn;
    ZQChartboost withoutEntry{&plugIn, app.system, platform, {.android = {{"id", "signature"}}}};
    withoutEntry.adsEnabled(true);
    withoutEntry.showInterstitial("results");
    EXPECT_EQ(plugIn.startedWith, "");
    EXPECT_FALSE(plugIn.shouldShow);
    EXPECT_THAT(plugIn.asked, IsEmpty());
    EXPECT_THAT(plugIn.shown, IsEmpty());
}

} // namespace
} // namespace zq
