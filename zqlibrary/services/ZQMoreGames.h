#pragma once

#include "engine/core/Lifetime.h"
#include "engine/services/WebPopup.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"
#include "zqlibrary/foundation/ZQTimer.h"
#include "zqlibrary/ui/ZQUI.h"

#include <optional>
#include <string>

namespace zq {

struct ZQMoreGamesConfig {
    std::string url;
    /// Links to these hosts open in their store. They are bare names, such as "apps.example.com".
    std::string appStoreHost;
    std::string playStoreHost;
};

/// The maker's web page of other games, over the whole screen and under a header with a close button.
/// The back key closes it too.
class ZQMoreGames {
public:
    ZQMoreGames(engine::Engine& engine, engine::WebPopup& webPopup, ZQUI& ui, ZQTimer& timer,
                const ZQLibraryConfig& library, ZQMoreGamesConfig config);

    /// Without an address it shows the configured page.
    void open(const std::optional<std::string>& address = std::nullopt);
    void close();

private:
    void addHeader(engine::Group& view, const engine::Bounds& header);
    [[nodiscard]] bool onUrlRequest(const engine::WebPopup::UrlRequest& request);
    [[nodiscard]] std::optional<std::string> storeLinkFor(const std::string& link) const;

    engine::Engine& engine_;
    engine::WebPopup& webPopup_;
    ZQUI& ui_;
    ZQTimer& timer_;
    std::string closeImage_;
    ZQMoreGamesConfig config_;
    engine::Weak<engine::Group> view_;
};

} // namespace zq
