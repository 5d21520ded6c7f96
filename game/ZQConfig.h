/*
 * Gathers the settings of the library's modules, and of the game's save alerts, into one object
 * that a single constructor fills from the service settings and the platform. The tables are plain
 * public members held by value, so each type must be complete here and a copy of the object copies
 * them all. Looks and content size are not among them: configZQStyle and contentConfig build those
 * apart, the former from a screen and a density that this constructor is not given.
 */
#pragma once

#include "engine/services/ServiceSettings.h"
#include "game/Library.h"
#include "game/SaveAlerts.h"
#include "zqlibrary/ZQNatives/ZQChartboost.h"
#include "zqlibrary/economy/ZQAchievementsManager.h"
#include "zqlibrary/economy/ZQCredits.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/economy/ZQProducts.h"
#include "zqlibrary/economy/ZQScoreNormalizer.h"
#include "zqlibrary/economy/ZQShopTransaction.h"
#include "zqlibrary/extras/ZQVersion.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/services/ZQAds.h"
#include "zqlibrary/services/ZQFB.h"
#include "zqlibrary/services/ZQLocalNotifications.h"
#include "zqlibrary/services/ZQMoreGames.h"
#include "zqlibrary/services/ZQPush.h"
#include "zqlibrary/services/ZQRating.h"
#include "zqlibrary/services/ZQRegister.h"

namespace kelvane {

/// How Kelvane configures the library: one table for each module that has any.
struct ZQConfig {
    /// Addresses, identifiers and keys come from `services`; see zqlibrary/services.example.json.
    ZQConfig(const engine::ServiceSettings& services, const ZQDevices& platform);

    // Members are initialised in the order they are declared, whatever order the constructor lists
    // them in, so a table that is computed from another must stand below it.
    ZQLibraryConfig configZQ;
    ZQScoreConfig configZQScore;
    ZQAnalyticsConfig configZQAnalytics;
    ZQVersionConfig configZQVersion;
    ZQRatingConfig configZQRating;
    ZQRegisterConfig configZQRegister;
    ZQMoreGamesConfig configZQMoreGames;
    ZQChartboostConfig configZQChartboost;
    ZQFBConfig configZQFB;
    ZQPushConfig configZQPush;
    ZQAdsConfig configZQAds;
    ZQLocalNotificationsConfig configZQLocalNotifications;
    /// The game's own words about its saves.
    SaveAlertsConfig configSaveAlerts;
    ZQSettingsFileConfig configZQSettingsFile;
    ZQGameNetworkConfig configZQGameNetwork;
    ZQAchievementsManagerConfig configZQAchievementsManager;
    ZQCreditsConfig configZQCredits;
    /// Coins, stocks and marks are all counts.
    ZQCreditsCounts configZQCreditsCounts;
    ZQProductsConfig configZQProducts;
    ZQShopTransactionConfig configZQShopTransaction;
    ZQAudioConfig configZQAudio;
};

} // namespace kelvane
