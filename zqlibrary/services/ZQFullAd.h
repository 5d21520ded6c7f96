#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Subscription.h"
#include "engine/display/Assets.h"
#include "engine/host/Files.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQTransition.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Group;
} // namespace engine

namespace zq {

/// The banners that show when the index gives none.
struct ZQFullAdConfig {
    struct Banner {
        std::string img; ///< An image file of the resources.
        std::string url;
    };

    std::optional<Banner> androidDefault;
    std::optional<Banner> iosDefault; ///< Serves wherever the other does not.
};

/// The maker's own full-screen banner. An index on the web names the one for this game, and its
/// image is cached for an hour. Whatever goes wrong prints a warning and falls back on the default.
class ZQFullAd {
public:
    static constexpr char kIndexFile[] = "fullbanner-info.json";

    ZQFullAd(engine::Engine& engine, ZQTransition& transition, ZQAnalytics& analytics,
             const ZQDevices& platform, ZQLibraryConfig library, const ZQFullAdConfig& config = {});
    ZQFullAd(const ZQFullAd&) = delete;
    ZQFullAd& operator=(const ZQFullAd&) = delete;

    void init(const std::string& indexAddress = {});
    /// Only prints a warning until a banner's image is in place.
    void showFullAd();

private:
    struct Banner {
        engine::Picture picture;
        std::string url;
    };

    void onIndex(bool downloaded);
    [[nodiscard]] bool useCached(const engine::File& file, const std::string& link);
    void download(const std::string& address, const engine::File& file, const std::string& link);
    void useDefault(std::string_view reason);

    engine::Engine& engine_;
    ZQTransition& transition_;
    ZQAnalytics& analytics_;
    ZQLibraryConfig library_;
    std::optional<ZQFullAdConfig::Banner> default_;
    std::optional<Banner> banner_;
    engine::Weak<engine::Group> view_;
    engine::Subscription downloading_;
};

} // namespace zq
