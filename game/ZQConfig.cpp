/*
 * Fills in the configuration that the library modules are later built from. The constructor reads
 * deployment values, such as ids and hosts, from the service settings and combines them with the
 * game's fixed texts, defaults and catalogues, most of which come from the helper functions above
 * it. The basic app settings are set first because later steps read them. The package name is
 * worked out once and serves as the prefix for both the leaderboard and the product ids.
 */
#include "game/ZQConfig.h"

#include "engine/core/Url.h"
#include "game/Choices.h"
#include "game/Constants.h"
#include "game/Reminder.h"

namespace kelvane {

namespace {

// Reads the app's bundle and store id from `app`, so the constructor has to fill that in before
// calling this.
ZQRatingConfig ratingPrompt(const engine::ServiceSettings& services, const ZQLibraryConfig& app)
{
    return {
        .title = "Rate Kelvane",
        .message = "If you enjoy playing Kelvane, please support us by taking a minute to rate it. Thanks!",
        .rateButton = "Lets do it!",
        .rateLaterButton = "Not now.",
        .androidURL = androidStorePage(app.androidBundle),
        .iOSURL = iOSReviewPage(services.text("rating.storeHost"), app.appstoreID),
        .customEvents = {{"show", {1}}, {kCompletedGame, {1}}},
    };
}

ZQFBConfig socialPosts(const engine::ServiceSettings& services)
{
    // Both posts share the name, caption, link and picture; only the description differs.
    const auto post = [&](std::string description) {
        return ZQFeedPost{
            .name = "Kelvane",
            .caption = "Free Game for iPhone, iPad and Android",
            .link = engine::joinUrl(services.text("facebook.linkHost"), "redirect-kelvane"),
            .picture = engine::joinUrl(services.text("facebook.pictureHost"), "icons/kelvane.png"),
            .description = std::move(description),
        };
    };
    return {
        .appId = services.text("facebook.appId"),
        .graphEndpoint = services.text("facebook.graphEndpoint"),
        .permission = {"publish_stream", "user_likes", "friends_likes"},
        .shareInfo = post("I am playing game called Kelvane! Give it a try too! "
                          "Available for  FREE on the App Store and on Google Play."),
        .shareScore = post("I just scored %d on Kelvane, can you beat me to it? Give it a try! "
                           "Available for FREE on the App Store and on Google Play."),
    };
}

// The mode and the character are stored by name and not by enum value, so reordering the enums
// does not change what a stored setting means. Renaming an entry would.
ZQSettingsFileConfig settingsDefaults()
{
    return {
        {kFirstPlay, true},
        {kBoughtSomething, false},
        {kPlayCount, 0},
        {kAttackTutorialCount, 0},
        {kDefenseTutorialCount, 0},
        {kCounterTutorialCount, 0},
        {kTapTutorialCount, 0},
        {kCompletedGame, 0},
        {kCurrentGameMode, nameOf(kGameModeEasy)},
        {kCurrentCharacter, nameOf(kCharacterNerd)},
    };
}

// For the package "com.example.kelvane" the easy board is
// "com.example.kelvane.leaderboard.highscore.easy". These ids must match the boards set up in Game
// Center.
ZQGameNetworkConfig leaderboards(const std::string& package)
{
    return {.leaderboards = {
                {kLeaderboardHighScoresEasy, {.gamecenterID = package + ".leaderboard.highscore.easy"}},
                {kLeaderboardHighScoresNormal, {.gamecenterID = package + ".leaderboard.highscore.normal"}},
                {kLeaderboardHighScoresHard, {.gamecenterID = package + ".leaderboard.highscore.hard"}},
            }};
}

ZQAchievementsManagerConfig placeholderAchievements()
{
    // Every entry listens to the same event, so the four differ only in their condition and in how
    // they are shown. The texts and sheet names go into a keyed table, whose keys must match what
    // the reader of `info` looks up.
    const auto entry = [](const char* title, const char* frame, double difficulty,
                          ZQAchievementCondition condition) {
        return ZQAchievement{
            .conditions = ZQAchievementConditions{{kAchievementEvent, std::move(condition)}},
            .info = {{"titleLabel", title},
                     {"sheet", std::string{achievementsResourcesPath} + "Achievements-sheet"},
                     {"sheetImage", std::string{achievementsResourcesFolder} + "Achievements-sheet.png"},
                     {"image", frame},
                     {"difficulty", difficulty}},
        };
    };
    return {
        .achievementsBufferSize = 3,
        .achievements =
            {
                entry("ACHIEVEMENT #1", "icon_cookie", 1, {.value = 30.0, .cumulative = true}),
                entry("ACHIEVEMENT #2", "icon_fever", 2,
                      {.value = true, .evalFunc = ZQComparison::evalEqual}),
                entry("ACHIEVEMENT #3", "icon_hint", 3, {.value = 1.0, .cumulative = true, .persists = true}),
                entry("ACHIEVEMENT #4", "icon_life", 3, {.value = 1.0}),
            },
    };
}

// Every credit that productCatalogue gives or charges has an entry here. A new kind of product
// credit should be added in both places.
ZQCreditsConfig creditDefaults()
{
    return {
        {kCreditCoins, 0},    {kCreditNoAds, 0},    {kCreditLives, 0},  {kCreditPrincipal, 0},
        {kCreditHardMode, 0}, {kCreditContinue, 0}, {kCreditCoffee, 0}, {kCreditEnergyDrink, 0},
        {kCreditBandage, 0},  {kCreditFirstAid, 0},
    };
}

// Turns a compact table into the product map. Each row says which credit a product gives and how
// much of it, and then how it can be paid for: in coins, through the store, or both. Hard mode,
// for example, costs 600 coins or is bought under the package name followed by ".hard_mode".
// Helpers such as coffee have two rows with separate keys, since the quantities differ: 1 for 40
// coins, or 5 through the store.
ZQProductsConfig productCatalogue(const std::string& package)
{
    struct Offer {
        const char* key;
        const char* credit;
        double quantity;
        double coins;        ///< 0 when coins cannot buy it.
        const char* storeId; ///< Null when the store does not sell it.
        // Only the lasting purchases in the table, which are the removal of ads and the two
        // unlocks, set this to false.
        bool consumable = true;
    };
    constexpr Offer offers[]{
        {kProductRemoveAds, kCreditNoAds, 1, 0, ".remove_ads", false},
        {kProductUnlockHardMode, kCreditHardMode, 1, 600, ".hard_mode", false},
        {kProductUnlockPrincipal, kCreditPrincipal, 1, 1200, ".principal", false},
        {kProductContinue, kCreditContinue, 1, 1000, ".continue"},
        {kProductCoffeeCoins, kCreditCoffee, 1, 40, nullptr},
        {kProductCoffeeIAP, kCreditCoffee, 5, 0, ".5_coffees"},
        {kProductEnergyDrinkCoins, kCreditEnergyDrink, 1, 100, nullptr},
        {kProductEnergyDrinkIAP, kCreditEnergyDrink, 5, 0, ".5_energy_drinks"},
        {kProductBandageCoins, kCreditBandage, 1, 50, nullptr},
        {kProductBandageIAP, kCreditBandage, 5, 0, ".5_bandages"},
        {kProductFirstAidCoins, kCreditFirstAid, 1, 90, nullptr},
        {kProductFirstAidIAP, kCreditFirstAid, 5, 0, ".5_first_aid_kits"},
        {kProductCoinsPack1, kCreditCoins, 1200, 0, ".1200_coins"},
        {kProductCoinsPack2, kCreditCoins, 2600, 0, ".2600_coins"},
        {kProductCoinsPack3, kCreditCoins, 4000, 0, ".4000_coins"},
    };

    ZQProductsConfig catalogue;
    for (const auto& offer : offers) {
        auto& product = catalogue[offer.key];
        // Replaces the whole entry, so if a key were listed twice, the later row would win and
        // nothing of the earlier one would remain.
        product = {.purchaseCredits = {{offer.credit, offer.quantity}}, .consumable = offer.consumable};
        // A product without a coin price gets no charge at all, instead of a charge of 0 coins.
        if (offer.coins > 0)
            product.chargeCredits = {{kCreditCoins, offer.coins}};
        // The check is needed because adding a null pointer to a string is undefined behaviour.
        // Rows without a store id leave productId at its default.
        if (offer.storeId)
            product.productId = package + offer.storeId;
    }
    return catalogue;
}

// Lists each sound with its file and the groups it is loaded with. A screen asks for a group
// before it plays from it, so a sound used both in menus and in the fight has to be in both
// groups.
ZQAudioConfig audioCatalogue()
{
    constexpr int forever = engine::AudioDevice::kLoopForever;
    const std::string folder = soundsResourcesFolder;
    // The settings and story screens load this group, which is why the menu and story music belong
    // to it.
    const std::vector<std::string> general{kGeneralSoundGroup};
    const std::vector<std::string> game{kGameSoundGroup};
    // The fighters also speak outside the fight, in the story.
    const std::vector<std::string> both{kGeneralSoundGroup, kGameSoundGroup};

    // Effects use the short form, which fills the first two fields by position: the file, then the
    // groups. The menu and story tracks loop and fade in over 500 ms. The fight has two tracks, of
    // which only the second is set to loop.
    return {
        {kBGMMenu,
         {.file = folder + "bgm_menu.mp3",
          .groups = general,
          .isBackground = true,
          .loops = forever,
          .fadein = 500ms}},
        {kBGMStory,
         {.file = folder + "bgm_story.mp3",
          .groups = general,
          .isBackground = true,
          .loops = forever,
          .fadein = 500ms}},
        {kBGMIntroGame, {.file = folder + "bgm_game_intro.mp3", .groups = game, .isBackground = true}},
        {kBGMLoopGame,
         {.file = folder + "bgm_game_loop.mp3", .groups = game, .isBackground = true, .loops = forever}},

        {kSFXButtonSound1, {folder + "sfx_button1.wav", general}},
        {kSFXButtonSound2, {folder + "sfx_button2.wav", general}},
        {kSFXButtonSound3, {folder + "sfx_button3.wav", general}},
        {kSFXSlide, {folder + "sfx_slide.wav", general}},
        {kSFXContinue, {folder + "sfx_continue.wav", general}},

        {kSFXChalk, {folder + "sfx_chalk.wav", game}},
        {kSFXAttackTime, {folder + "sfx_attack_time.wav", game}},
        {kSFXDefenseTime, {folder + "sfx_defense_time.wav", game}},
        {kSFXCounterTime, {folder + "sfx_counter_time.wav", game}},
        {kSFXGo, {folder + "sfx_go.wav", game}},
        {kSFXHit, {folder + "sfx_hit.wav", game}},
        {kSFXCriticalHit, {folder + "sfx_critical_hit.wav", game}},
        {kSFXKO, {folder + "sfx_ko.wav", game}},

        {kSFXNerdAttack, {folder + "sfx_nerd_attack.wav", both}},
        {kSFXNerdDodge, {folder + "sfx_nerd_dodge.wav", both}},
        {kSFXNerdHit, {folder + "sfx_nerd_hit.wav", both}},
        {kSFXNerdDie, {folder + "sfx_nerd_die.wav", both}},
        {kSFXCheerleaderAttack, {folder + "sfx_cheerleader_attack.wav", both}},
        {kSFXCheerleaderDodge, {folder + "sfx_cheerleader_dodge.wav", both}},
        {kSFXCheerleaderHit, {folder + "sfx_cheerleader_hit.wav", both}},
        {kSFXCheerleaderDie, {folder + "sfx_cheerleader_die.wav", both}},
        {kSFXQuarterbackAttack, {folder + "sfx_quarterback_attack.wav", both}},
        {kSFXQuarterbackDodge, {folder + "sfx_quarterback_dodge.wav", both}},
        {kSFXQuarterbackHit, {folder + "sfx_quarterback_hit.wav", both}},
        {kSFXQuarterbackDie, {folder + "sfx_quarterback_die.wav", both}},
        {kSFXTeacherAttack, {folder + "sfx_teacher_attack.wav", both}},
        {kSFXTeacherDodge, {folder + "sfx_teacher_dodge.wav", both}},
        {kSFXTeacherHit, {folder + "sfx_teacher_hit.wav", both}},
        {kSFXTeacherDie, {folder + "sfx_teacher_die.wav", both}},
        {kSFXPrincipalAttack, {folder + "sfx_principal_attack.wav", both}},
        {kSFXPrincipalDodge, {folder + "sfx_principal_dodge.wav", both}},
        {kSFXPrincipalHit, {folder + "sfx_principal_hit.wav", both}},
        {kSFXPrincipalDie, {folder + "sfx_principal_die.wav", both}},
    };
}

} // namespace

ZQConfig::ZQConfig(const engine::ServiceSettings& services, const ZQDevices& platform)
{
    // Has to come first: the rating prompt reads the bundle and store id from it, and the push
    // configuration its debug flag.
    configZQ = {.debug = false,
                .appstoreID = services.text("app.appstoreID"),
                .androidBundle = services.text("app.androidBundle")};

    configZQScore = {.scale = 100};

    configZQAnalytics = {.iOS = services.text("analytics.iOS"),
                         .android = services.text("analytics.android")};

    configZQVersion = {.version = 1, .fixtures = {}};

    configZQRating = ratingPrompt(services, configZQ);

    // Both platforms register with the same host and differ only in the path.
    configZQRegister = {.iOS = engine::joinUrl(services.text("register.host"), "kelvane-register"),
                        .android = engine::joinUrl(services.text("register.host"), "kelvaneand-register")};

    configZQMoreGames = {.url = engine::joinUrl(services.text("moreGames.host"), "?from=kelvane"),
                         .appStoreHost = services.text("moreGames.appStoreHostName"),
                         .playStoreHost = services.text("moreGames.playStoreHostName")};

    // Optional: without an app id the Android entry keeps its defaults, and the signature is not
    // asked for. With an id, the signature is read as well.
    if (const auto appId = services.find("chartboost.android.appId"))
        configZQChartboost.android = {*appId, services.text("chartboost.android.appSignature")};

    configZQFB = socialPosts(services);

    configZQPush = pushConfigFrom(services, configZQ.debug);

    // The product and the credit named here are the same pair that productCatalogue links, so
    // buying that product grants the credit that the ads module is told about.
    configZQAds = {.urliOS = services.text("ads.urliOS"),
                   .urlAndroid = services.text("ads.urlAndroid"),
                   .removeAdsProductName = kProductRemoveAds,
                   .noAdsCredit = kCreditNoAds};

    configZQLocalNotifications = {
        {kReminder, {.alert = "It's time to fight! Come and play Kelvane", .badge = 1, .sound = "default"}}};

    // The words in braces are places for text known only when the alert is shown, so they must
    // survive any rewording. The three damage messages cover values that were reset, a part that
    // was set aside, and both at once.
    configSaveAlerts = {
        .unsaved = {.title = "Not saved",
                    .message = "Your progress cannot be saved: {reason}.\n"
                               "The game plays on and keeps trying."},
        .damagedTitle = "Damaged save",
        .valuesReset = "Some of your save could not be used and was reset; the rest is kept.\n"
                       "The save as it was is kept at:\n{copies}",
        .setAside = "Part of your save could not be read, so that part starts anew.\n"
                    "The save as it was is kept at:\n{copies}",
        .valuesResetAndSetAside = "Some of your save could not be read or used, so it was reset; "
                                  "the rest is kept.\nThe save as it was is kept at:\n{copies}",
    };
    configZQSettingsFile = settingsDefaults();

    // Falls back to a fixed name when no bundle is configured, so the ids built from it never
    // start with a bare dot. It is used on both platforms, although the setting is named for
    // Android.
    const auto package = services.find("app.androidBundle").value_or("com.example.kelvane");
    configZQGameNetwork = leaderboards(package);
    configZQAchievementsManager = placeholderAchievements();
    configZQCredits = creditDefaults();
    configZQProducts = productCatalogue(package);
    // Anything that is not Android is given the iOS store, desktop systems included.
    configZQShopTransaction = {.store = platform.android ? kStoreGoogle : kStoreiOS};

    configZQAudio = audioCatalogue();
}

} // namespace kelvane
