#pragma once

#include "engine/host/System.h"
#include "engine/runtime/Scenes.h"
#include "engine/services/AdMediation.h"
#include "zqlibrary/economy/ZQCredits.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"

#include <optional>
#include <string>

namespace zq {

struct ZQAdsConfig {
    /// The address of the ad list on each platform. Without one there are no ads.
    std::string urliOS;
    std::string urlAndroid;
    std::string removeAdsProductName;       ///< The catalogue key of the ad removal.
    std::optional<std::string> noAdsCredit; ///< A positive balance of it removes the ads.
};

/// Banner and full-screen ads. A screen may ask for the banner before the ad list has arrived: it
/// then shows, where it was asked to, as soon as it can.
class ZQAds {
public:
    /// The scene that `showFull` opens; see `ZQAdsOverlay`.
    static constexpr char kOverlayScene[] = "ZQAdsOverlay";

    /// Runs `init`.
    ZQAds(engine::AdMediation& mediation, engine::Scenes& scenes, engine::System& system,
          const ZQCredits& credits, const ZQDevices& platform, const ZQLibraryConfig& library,
          ZQAdsConfig config = {});
    ZQAds(const ZQAds&) = delete;
    ZQAds& operator=(const ZQAds&) = delete;

    /// Asks for the ad list. If that fails, ads stay off until the next launch.
    void init();
    /// False once the player has bought the ad removal. Callers ask before they show anything.
    [[nodiscard]] bool shouldShowAds() const;

    void show();
    void hide();
    /// Of the banner's top left corner.
    void setPosition(engine::Point position);

    /// A full-screen ad in an overlay, with buttons that close it and remove the ads.
    void showFull();
    /// A full-screen ad alone.
    void showFullWebView(const engine::Bounds& frame);
    void hideFull();

    /// Whether the banner or a full-screen ad was last asked to show.
    [[nodiscard]] bool showingAds() const { return showingAds_; }
    [[nodiscard]] const ZQAdsConfig& config() const { return config_; }

private:
    void onStarted(bool ready);

    engine::AdMediation& mediation_;
    engine::Scenes& scenes_;
    engine::System& system_;
    const ZQCredits& credits_;
    ZQAdsConfig config_;
    engine::AdMediation::Options options_;

    bool ready_ = false;
    bool showingAds_ = false;
    std::optional<engine::Point> position_;
    engine::Subscription starting_;
};

} // namespace zq
