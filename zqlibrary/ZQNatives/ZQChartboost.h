#pragma once

#include "engine/host/System.h"
#include "engine/services/Interstitials.h"
#include "zqlibrary/foundation/ZQDevices.h"

#include <optional>
#include <string>
#include <string_view>

namespace zq {

using ZQNChartboost = engine::Interstitials;

/// On a platform without an entry the plug-in is not started.
struct ZQChartboostConfig {
    struct Credentials {
        std::string appId;
        std::string appSignature;
    };

    std::optional<Credentials> android;
    std::optional<Credentials> iOS;
};

/// The bridge to the native interstitial plug-in. Without the plug-in, or on a platform that has no
/// entry, it shows nothing.
class ZQChartboost {
public:
    ZQChartboost(ZQNChartboost* plugIn, engine::System& system, const ZQDevices& platform,
                 const ZQChartboostConfig& config);
    ZQChartboost(const ZQChartboost&) = delete;
    ZQChartboost& operator=(const ZQChartboost&) = delete;

    void showInterstitial(std::string_view location);
    /// An ad may arrive long after it was asked for. It shows only while this is set.
    void adsEnabled(bool enabled) { adsEnabled_ = enabled; }

private:
    ZQNChartboost* plugIn_; ///< Null unless the plug-in was started.
    bool adsEnabled_ = false;
    engine::Subscription shouldShow_;
};

} // namespace zq
