/*
 * Constructs the game's shared modules and wires them together. The creator supplies only the
 * engine, the services and the configuration; every other member has an initialiser that runs in
 * declaration order and takes what it needs from members above it. Moving a member above one that
 * it uses would hand it an object that is not yet constructed. Destruction runs in the opposite
 * order.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "game/Library.h"
#include "game/SaveAlerts.h"
#include "game/ZQConfig.h"
#include "game/ZQStyleConfig.h"
#include "game/config.h"
#include "zqlibrary/ZQNatives/ZQChartboost.h"
#include "zqlibrary/economy/ZQAchievementsManager.h"
#include "zqlibrary/economy/ZQCredits.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/economy/ZQProducts.h"
#include "zqlibrary/economy/ZQScoreNormalizer.h"
#include "zqlibrary/economy/ZQShop.h"
#include "zqlibrary/economy/ZQShopTransaction.h"
#include "zqlibrary/extras/ZQDebug.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/foundation/ZQBackKeyListeners.h"
#include "zqlibrary/foundation/ZQDB.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQLogger.h"
#include "zqlibrary/foundation/ZQNotification.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/foundation/ZQTableToFile.h"
#include "zqlibrary/foundation/ZQTimer.h"
#include "zqlibrary/foundation/ZQTransition.h"
#include "zqlibrary/foundation/ZQTransitionImproved.h"
#include "zqlibrary/foundation/ZQUtil.h"
#include "zqlibrary/services/ZQAchievementsReporter.h"
#include "zqlibrary/services/ZQAds.h"
#include "zqlibrary/services/ZQAdsOverlay.h"
#include "zqlibrary/services/ZQFB.h"
#include "zqlibrary/services/ZQLocalNotifications.h"
#include "zqlibrary/services/ZQMoreGames.h"
#include "zqlibrary/services/ZQPush.h"
#include "zqlibrary/services/ZQRating.h"
#include "zqlibrary/services/ZQRegister.h"
#include "zqlibrary/ui/ZQStyle.h"
#include "zqlibrary/ui/ZQUI.h"

namespace kelvane {

/// The library loader: one of each module that the whole game shares. Making a module is not
/// passive. It may read its file or start its service, so the order of the members is binding.
struct ZQ {
    /// A call that has its place among the members.
    struct Step {
        // The call is made during construction and is not kept, so a Step does its work once, at
        // its place in the order. It can use only the members declared above it.
        explicit Step(const auto& call) { call(); }
    };

    // These three are held by reference and must outlive this object. The configuration must also
    // be filled before this object is made, since the initialisers below read it.
    engine::Engine& engine;
    // Most services are dereferenced below without a check, so their pointers must be set before
    // this object is made. Only `interstitials` is passed on as it is.
    const engine::Services& services;
    const ZQConfig& config;

    ZQUtil util{engine, contentConfig()};
    const ZQScreenDimensions screen{engine.screen};
    const ZQDevices platform{engine.system};
    ZQAnalytics analytics{*services.analytics, platform, config.configZQAnalytics};

    ZQTimer timer{engine.timers};
    ZQTransition transition{engine.tweens};
    ZQTransitionImproved transitionImproved{engine.bus, engine.timers, engine.system};
    ZQUI ui{engine, platform};

    /// Before the store, to hear all that it reports.
    SaveAlerts saveAlerts{engine.bus, engine.dialogs, config.configSaveAlerts};
    // Settings, credits and achievements all take this one object, so it must stand above the
    // three of them.
    ZQTableToFile tableToFile{engine.files, engine.system, engine.bus};
    // Many of the modules below take the settings, among them rating, audio, registration and
    // achievements, so this must stay near the top.
    ZQSettingsFile settings{tableToFile, engine.bus, engine.system, config.configZQSettingsFile};
    ZQLogger logger{engine.files, engine.system, config.configZQ};

    ZQRating rating{engine.bus, engine.dialogs, engine.system, settings, platform, config.configZQRating};
    ZQMoreGames moreGames{engine, *services.webPopup, ui, timer, config.configZQ, config.configZQMoreGames};
    // Made before the ads, the product list and the shop, which all work on these same credits.
    ZQCredits credits{tableToFile, engine.bus, engine.system, config.configZQCredits,
                      config.configZQCreditsCounts};
    ZQAds ads{*services.adMediation, engine.scenes,     engine.system, credits, platform,
              config.configZQ,       config.configZQAds};

    // Stands after the settings, which it takes, and before the style, which hands it on to what
    // it makes.
    ZQAudio audio{engine.audio, settings, engine.system, config.configZQAudio};
    /// Making it does no work, so it can wait for the modules that move and sound what it makes.
    const ZQStyle style{engine,
                        util,
                        {timer, transition, transitionImproved, audio},
                        configZQStyle(screen, engine.screen.density())};

    ZQPush push{*services.notifications, engine.http, engine.dialogs, engine.system, config.configZQPush};
    ZQRegister register_{engine.http, engine.system, settings, platform, config.configZQRegister};
    // Calls the member made just above, so it must stay below it. The trailing underscore is there
    // because `register` is a reserved word in C++.
    Step installPing{[this] { register_.register_(); }};
    ZQFB fb{*services.socialNetwork, engine.http, engine.dialogs, settings, config.configZQFB};

    const ZQProducts productManager{credits, config.configZQProducts};
    // One object is shared by the transaction, the shop and the ads overlay, so that they all deal
    // with the same notifications.
    ZQNotification notification{};
    // Takes the products and credits from above, and is in turn taken by the shop, so it has to
    // stand between them.
    ZQShopTransaction shopTransaction{*services.store, engine.dialogs, notification,
                                      productManager,  credits,        config.configZQShopTransaction};
    ZQShop shop{shopTransaction, productManager, credits,        notification,
                analytics,       timer,          engine.dialogs, engine.system};
    // Waits until the shop exists, because the overlay is given the ads, the shop, the products
    // and the notifications together.
    Step adsOverlay{[this] {
        ZQAdsOverlay::define({engine, ads, shop, productManager, notification, config.configZQ});
    }};
    ZQDebug debug{engine};
    const ZQScoreNormalizer scoreNormalizer{config.configZQScore};

    ZQBackKeyListeners backKeyListeners{engine};

    // Made here only to be ready for the game network, which takes it in the next line.
    ZQDB db{engine.files, engine.system};
    ZQGameNetwork gameNetwork{*services.gameNetwork, db, platform, config.configZQGameNetwork};
    ZQAchievementsManager achievementsManager{tableToFile,
                                              settings,
                                              gameNetwork,
                                              analytics,
                                              engine.bus,
                                              engine.system,
                                              config.configZQAchievementsManager};
    // Needs the game network and the social network module, so it comes after both.
    ZQAchievementsReporter achievementsReporter{engine.bus, gameNetwork, fb};
    ZQChartboost chartboost{services.interstitials, engine.system, platform, config.configZQChartboost};

    // Uses the same notifications service as `push`, but also takes the settings.
    ZQLocalNotifications localNotifications{*services.notifications, engine.system, settings,
                                            config.configZQLocalNotifications};
};

} // namespace kelvane
