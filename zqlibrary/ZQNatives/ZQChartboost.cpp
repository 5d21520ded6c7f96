/*
 * Starts the native ad plug-in with the credentials of the current platform, where anything but
 * Android takes the iOS entry, and forwards requests to it.
 */
#include "zqlibrary/ZQNatives/ZQChartboost.h"

namespace zq {

ZQChartboost::ZQChartboost(ZQNChartboost* plugIn, engine::System& system, const ZQDevices& platform,
                           const ZQChartboostConfig& config)
    : plugIn_{plugIn}
{
    if (!plugIn_) {
        system.print("WARNING : ZQChartboost - ZQNChartboost is missing!");
        return;
    }
    const auto& credentials = platform.android ? config.android : config.iOS;
    if (!credentials) {
        plugIn_ = nullptr;
        return;
    }
    plugIn_->init(credentials->appId, credentials->appSignature);
    // The flag is read at each question, so a later adsEnabled call still decides.
    shouldShow_ = plugIn_->registerShouldShowCallback([this] { return adsEnabled_; });
}

void ZQChartboost::showInterstitial(std::string_view location)
{
    if (plugIn_)
        plugIn_->showInterstitial(location);
}

} // namespace zq
