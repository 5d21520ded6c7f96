/*
 * Builds the shared library modules and wires them to the engine, the services and the
 * configuration. StartUp initialises it as an aggregate with just the three references, and every
 * later member builds itself from those and from members above it. Two steps among the members run
 * code instead of holding a module. Destruction goes in reverse, so a module ends before those it
 * was built from.
 */
#pragma once

#include "ZQConfig.h"
#include "config.h"
#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "zqlibrary/economy/ZQScoreNormalizer.h"
#include "zqlibrary/economy/ZQShop.h"
#include "zqlibrary/foundation/ZQLogger.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/foundation/ZQTimer.h"
#include "zqlibrary/foundation/ZQTransition.h"
#include "zqlibrary/foundation/ZQUtil.h"
#include "zqlibrary/services/ZQAdsOverlay.h"
#include "zqlibrary/ui/ZQUI.h"

namespace starter {

/// The library loader: one of each module that the game shares. They start in the order of the
/// members, so add a module below those that it needs.
struct ZQ {
    /// A call that has its place among the members.
    struct Step {
        // Runs the call during construction and keeps nothing, so the lambda may use only members
        // declared above the step.
        explicit Step(const auto& call) { call(); }
    };

    // These are references, so the engine, the services and the configuration must outlive this
    // object.
    engine::Engine& engine;
    const engine::Services& services;
    const ZQConfig& config;

    ZQUtil util{engine, contentConfig()};
    const ZQScreenDimensions screen{engine.screen};
    const ZQDevices platform{engine.system};
    ZQAnalytics analytics{*services.analytics, platform, config.configZQAnalytics};

    ZQTimer timer{engine.timers};
    ZQTransition transition{engine.tweens};
    ZQUI ui{engine, platform};
    ZQTableToFile tableToFile{engine.files, engine.system, engine.bus};
    // Writes through tableToFile, and is itself passed to the rating, audio, registration and
    // social modules below.
    ZQSettingsFile settings{tableToFile, engine.bus, engine.system, config.configZQSettingsFile};
    ZQLogger logger{engine.files, engine.system, config.configZQ};

    ZQRating rating{engine.bus, engine.dialogs, engine.system, settings, platform, config.configZQRating};
    ZQMoreGames moreGames{engine, *services.webPopup, ui, timer, config.configZQ, config.configZQMoreGames};
    ZQCredits credits{tableToFile, engine.bus, engine.system, config.configZQCredits};
    ZQAds ads{*services.adMediation, engine.scenes,     engine.system, credits, platform,
              config.configZQ,       config.configZQAds};
    ZQAudio audio{engine.audio, settings, engine.system, config.configZQAudio};
    ZQPush push{*services.notifications, engine.http, engine.dialogs, engine.system, config.configZQPush};
    ZQRegister register_{engine.http, engine.system, settings, platform, config.configZQRegister};
    // Must stay below register_, which it calls as soon as it is reached.
    Step installPing{[this] { register_.register_(); }};

    ZQFB fb{*services.socialNetwork, engine.http, engine.dialogs, settings, config.configZQFB};
    const ZQProducts productManager{credits, config.configZQProducts};
    ZQNotification notification{};
    ZQShopTransaction shopTransaction{*services.store, engine.dialogs, notification,
                                      productManager,  credits,        config.configZQShopTransaction};
    ZQShop shop{shopTransaction, productManager, credits,        notification,
                analytics,       timer,          engine.dialogs, engine.system};
    // The overlay is defined with references to ads, shop, productManager and notification, so
    // this step comes after the last of them.
    Step adsOverlay{[this] {
        ZQAdsOverlay::define({engine, ads, shop, productManager, notification, config.configZQ});
    }};
    const ZQScoreNormalizer scoreNormalizer{};
};

} // namespace starter
