#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Rotates banners and full-screen ads from several networks, as an ad list on the web says. Its
/// views lie above all that the program shows.
class AdMediation {
public:
    /// The name of its own folder among a library's modules.
    static constexpr std::string_view kFolder = "ads.";

    struct Options {
        std::string adListUrl;
        /// Where its network adapters are, unless they are built in.
        std::string adapterPath;
    };

    virtual ~AdMediation() = default;

    /// Fetches the ad list and configures itself from it, unless the handle is dropped first.
    virtual Subscription start(const Options& options, std::function<void(bool ready)> listener) = 0;

    // Only once it is ready.

    virtual void startRotation() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void setBannerPosition(Point topLeft) = 0;
    virtual void showFullAd(const Bounds& frame) = 0;
    virtual void hideFullAd() = 0;
};

} // namespace engine
