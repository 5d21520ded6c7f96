#pragma once

#include "engine/services/ServiceSettings.h"
#include "zqlibrary/economy/ZQAchievement.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/economy/ZQShopTransaction.h"
#include "zqlibrary/extras/ZQVersion.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQAudio.h"
#include "zqlibrary/services/ZQAds.h"
#include "zqlibrary/services/ZQFB.h"
#include "zqlibrary/services/ZQLocalNotifications.h"
#include "zqlibrary/services/ZQMoreGames.h"
#include "zqlibrary/services/ZQPush.h"
#include "zqlibrary/services/ZQRating.h"
#include "zqlibrary/services/ZQRegister.h"

#include <vector>

namespace starter {

using namespace zq;

inline constexpr char kReminder[] = "BasicLocalNotification";
inline constexpr char kCollectEvent[] = "kCollectEvent";

// The products besides `kProductRemoveAds`, which is among the project's constants.
inline constexpr char kProductCoinsPack1[] = "kProductCoinsPack1";
inline constexpr char kProductCoinsPack2[] = "kProductCoinsPack2";
inline constexpr char kProductCoinsPack3[] = "kProductCoinsPack3";
inline constexpr char kProductExtraLives[] = "kProductExtraLives";
inline constexpr char kProductSprig[] = "kProductSprig";
inline constexpr char kProductGlimBat[] = "kProductGlimBat";
inline constexpr char kProductGlimBuoy[] = "kProductGlimBuoy";
inline constexpr char kProductAllCharacters[] = "kProductAllCharacters";

// Sound groups and titles.
inline constexpr char kGeneralSoundGroup[] = "generalSoundGroup";
inline constexpr char kGameSoundGroup[] = "gameSoundGroup";

inline constexpr char kBGMGame[] = "bgmGame";
inline constexpr char kButtonSound1[] = "buttonSound1";
inline constexpr char kButtonSound2[] = "buttonSound2";
inline constexpr char kFruitSound[] = "kFruitSound";
inline constexpr char kBadItemSound[] = "kBadItemSound";
inline constexpr char kCompleteComboSound[] = "completeCombo";
inline constexpr char kHitSound1[] = "hit1";
inline constexpr char kHitSound2[] = "hit2";
inline constexpr char kSoundJump1[] = "jump1";
inline constexpr char kSoundJump2[] = "jump2";
inline constexpr char kSoundGlide[] = "glide";
inline constexpr char kSoundDeath[] = "death";

/// How the game configures the library. The tables of the data version, the leaderboards and the
/// achievements are ready for when their modules are added to the loader.
struct ZQConfig {
    /// Addresses, identifiers and keys come from `services`, and never stand in the code.
    explicit ZQConfig(const engine::ServiceSettings& services);

    ZQLibraryConfig configZQ;
    ZQAnalyticsConfig configZQAnalytics;
    ZQRegisterConfig configZQRegister;
    ZQMoreGamesConfig configZQMoreGames;
    ZQVersionConfig configZQVersion;
    ZQFBConfig configZQFB;
    ZQPushConfig configZQPush;
    ZQAdsConfig configZQAds;
    ZQLocalNotificationsConfig configZQLocalNotifications;
    ZQRatingConfig configZQRating;
    ZQSettingsFileConfig configZQSettingsFile;
    ZQGameNetworkConfig configZQGameNetwork;
    ZQCreditsConfig configZQCredits;
    ZQProductsConfig configZQProducts;
    std::vector<ZQAchievement> configZQAchievementsManager;
    ZQShopTransactionConfig configZQShopTransaction;
    ZQAudioConfig configZQAudio;
};

} // namespace starter
