/*
 * Fills the tables that the library modules are built from. Helper functions assemble the larger
 * ones, such as posts, products and sounds, and the constructor assigns every table in turn,
 * taking addresses and identifiers from the service settings. The order matters in two places:
 * configZQ is set before the push and rating tables that read it, and the package name is found
 * before the leaderboard and product identifiers that start with it. Constants shared between
 * tables tie a product to its credits and an achievement to its event.
 */
#include "ZQConfig.h"

#include "Constants.h"
#include "engine/core/Url.h"

namespace starter {

namespace {

using namespace std::chrono_literals;

ZQFBConfig socialPosts(const engine::ServiceSettings& services)
{
    // Both posts share the name, link and picture and differ only in their opening words. The
    // lambda adds the sentence about the stores, so words should end as a complete sentence.
    const auto post = [&](const std::string& words) {
        return ZQFeedPost{
            .name = "Mirrowind - Adventure Game",
            .caption = "Free adventure running game for iPhone, iPad and Android",
            .link = engine::joinUrl(services.text("facebook.linkHost"), "redirect-mirrowind"),
            .picture = engine::joinUrl(services.text("facebook.pictureHost"), "icons/mirrowind.png"),
            .description = words + " Available for FREE on the App Store and on Google Play.",
        };
    };
    // The %d in the score text is not filled in here and stays in the stored post.
    return {
        .appId = services.text("facebook.appId"),
        .graphEndpoint = services.text("facebook.graphEndpoint"),
        .permission = {"publish_stream", "user_likes", "friends_likes"},
        .shareInfo =
            post("Join me and help Glim stop Sir Marlock in Mirrowind, from the makers of Dashvale!"),
        .shareScore =
            post("I just scored %d on Mirrowind, can you beat me to it? Give it a try on Mirrowind!"),
    };
}

// Takes the library configuration as well, because both store pages are built from the identifiers
// in it. It must therefore be called after configZQ is assigned.
ZQRatingConfig ratingPrompt(const engine::ServiceSettings& services, const ZQLibraryConfig& app)
{
    return {
        .title = "Rate Mirrowind!",
        .message = "Enjoying Mirrowind so far? Help us by leaving a good rating or review!",
        .rateButton = "Let's do it!",
        .rateLaterButton = "Not now",
        .androidURL = androidStorePage(app.androidBundle),
        .iOSURL = iOSReviewPage(services.text("rating.storeHost"), app.appstoreID),
        .customEvents = {{"show", {1}}},
    };
}

ZQGameNetworkConfig gameNetwork(const std::string& package)
{
    // The general board is the stem of the others: with the package com.example.mirrowind the one
    // for Glim becomes com.example.mirrowind.leaderboard.highscore.glim. Changing the stem renames
    // all five.
    const std::string board = package + ".leaderboard.highscore";
    return {
        .achievements = {{kCollectCookieAchievement1,
                          {.name = "Cookie Collector 1",
                           .text = "You collected 30 cookies in one game!",
                           .points = 1,
                           .gamecenterID = ""}}},
        .leaderboards = {{"highScore", {.gamecenterID = board}},
                         {"glimHighScore", {.gamecenterID = board + ".glim"}},
                         {"sprigHighScore", {.gamecenterID = board + ".sprig"}},
                         {"batGlimHighScore", {.gamecenterID = board + ".batglim"}},
                         {"floatGlimHighScore", {.gamecenterID = board + ".floatglim"}}},
        .openfeint = {{.productKey = "", .secret = "", .displayName = "", .appId = ""}},
    };
}

ZQProductsConfig productCatalogue(const std::string& package)
{
    // A pack grants coins and can be bought again, as it is marked consumable. It has no price in
    // credits.
    const auto coinsPack = [&](double coins, const char* suffix) {
        return ZQProductConfig{
            .purchaseCredits = {{kCreditCoins, coins}}, .productId = package + suffix, .consumable = true};
    };
    // An unlock is paid for in coins and is not marked consumable. For example, the Sprig entry
    // takes 600 coins and grants 1000 of the Sprig credit.
    const auto unlock = [&](const ZQCreditAmount& grant, double price, const char* suffix) {
        return ZQProductConfig{.purchaseCredits = {grant},
                               .chargeCredits = {{kCreditCoins, price}},
                               .productId = package + suffix};
    };
    // These grants are named because more than one product uses them: the bundle of all characters
    // gives the same amounts as the single products, and the removal of ads as well.
    const ZQCreditAmount noAds{kCreditNoAds, 100};
    const ZQCreditAmount sprig{kCreditSprig, 1000};
    const ZQCreditAmount glimBat{kCreditGlimBat, 1000};
    const ZQCreditAmount glimBuoy{kCreditGlimBuoy, 1000};

    return {
        {kProductRemoveAds, {.purchaseCredits = {noAds}, .productId = package + ".removeads"}},
        {kProductCoinsPack1, coinsPack(200, ".coinspack1")},
        {kProductCoinsPack2, coinsPack(500, ".coinspack2")},
        {kProductCoinsPack3, coinsPack(2500, ".coinspack3")},
        {kProductAllCharacters,
         {.purchaseCredits = {glimBat, sprig, glimBuoy, noAds}, .productId = package + ".allfriends"}},
        {kProductExtraLives, unlock({kCreditExtraLife, 2}, 1000, ".extralife1")},
        {kProductSprig, unlock(sprig, 600, ".sprig")},
        {kProductGlimBat, unlock(glimBat, 2000, ".batglim")},
        {kProductGlimBuoy, unlock(glimBuoy, 400, ".floatglim")},
    };
}

ZQAudioConfig audioCatalogue()
{
    // File names are appended directly, so the folder constant has to end with its separator.
    const std::string folder = soundsResourcesFolder;
    const std::vector<std::string> general{kGeneralSoundGroup};
    const std::vector<std::string> game{kGameSoundGroup};

    // Entries with two plain values give the file and then the groups. Those that need more, such
    // as the looping music with its fades of one second, name their fields.
    return {
        {kBGMGame,
         {.file = folder + "bgm_game.mp3",
          .groups = general,
          .isBackground = true,
          .loops = engine::AudioDevice::kLoopForever,
          .fadein = 1000ms,
          .fadeout = 1000ms}},
        {kButtonSound1, {folder + "button1.caf", general}},
        {kButtonSound2, {folder + "button2.caf", general}},
        {kFruitSound, {folder + "fruta.caf", game}},
        {kBadItemSound, {folder + "bad_item.caf", game}},
        {kCompleteComboSound, {folder + "completecombo.caf", game}},
        {kHitSound1, {folder + "hit1.caf", game}},
        {kHitSound2, {folder + "hit2.caf", game}},
        {kSoundJump1, {folder + "jump1.caf", game}},
        {kSoundJump2, {folder + "jump2.caf", game}},
        {kSoundGlide, {.file = folder + "wind.caf", .groups = game, .fadeout = 500ms}},
        {kSoundDeath, {folder + "death.caf", game}},
    };
}

} // namespace

// The tables are copied out of the settings once, so a later change to the settings does not reach
// them.
ZQConfig::ZQConfig(const engine::ServiceSettings& services)
{
    // Comes first: the push table reads debug from it, and the rating table reads both store
    // identifiers.
    configZQ = {.debug = false,
                .appstoreID = services.text("app.appstoreID"),
                .androidBundle = services.text("app.androidBundle")};

    configZQAnalytics = {.iOS = services.text("analytics.iOS"),
                         .android = services.text("analytics.android")};

    // Each platform reports to its own path on the same host.
    configZQRegister = {.iOS = engine::joinUrl(services.text("register.host"), "mirrowind-register"),
                        .android = engine::joinUrl(services.text("register.host"), "mirrowindand-register")};

    configZQMoreGames = {.url = engine::joinUrl(services.text("moreGames.host"), "?from=mirrowind"),
                         .appStoreHost = services.text("moreGames.appStoreHostName"),
                         .playStoreHost = services.text("moreGames.playStoreHostName")};

    configZQVersion = {.version = 1, .fixtures = {}};

    configZQFB = socialPosts(services);

    configZQPush = pushConfigFrom(services, configZQ.debug);

    // The product and the credit named here must match the catalogue and the balances below, where
    // buying kProductRemoveAds grants 100 of kCreditNoAds.
    configZQAds = {.urliOS = services.text("ads.urliOS"),
                   .urlAndroid = services.text("ads.urlAndroid"),
                   .removeAdsProductName = kProductRemoveAds,
                   .noAdsCredit = kCreditNoAds};

    // StartUp registers the reminder by this same key, so the two must change together.
    configZQLocalNotifications = {
        {kReminder,
         {.alert = "Glim needs your help! Come and play Mirrowind!", .badge = 1, .sound = "default"}}};

    configZQRating = ratingPrompt(services, configZQ);

    configZQSettingsFile = {{"firstPlay", true},
                            {"boughtSomething", false},
                            {"totalPlay", 0},
                            {"currentCharacterName", CharacterNameGlim}};

    // Where find returns nothing, the fallback takes over and the identifiers start with it, as in
    // com.example.mirrowind.coinspack1.
    const auto package = services.find("app.androidBundle").value_or("com.example.mirrowind");
    configZQGameNetwork = gameNetwork(package);

    // Each credit that a product grants or costs needs a balance, or buying it stops the program.
    configZQCredits = {{kCreditNoAds, 0}, {kCreditCoins, 0},   {kCreditExtraLife, 0},
                       {kCreditSprig, 0}, {kCreditGlimBat, 0}, {kCreditGlimBuoy, 0}};

    configZQProducts = productCatalogue(package);

    // The condition listens for kCollectEvent with a value of 30. The texts here and in
    // gameNetwork repeat that number by hand, so change all three together.
    configZQAchievementsManager = {{
        .achievementID = kCollectCookieAchievement1,
        .level = 0,
        .conditions =
            ZQAchievementConditions{{kCollectEvent, {.value = 30.0, .evalFunc = ZQComparison::evalEqual}}},
        .info = {{"title", "Pack 30 cookies in one game!"}},
    }};

    configZQShopTransaction = {.store = kStoreiOS};

    configZQAudio = audioCatalogue();
}

} // namespace starter
