#pragma once

#include "desktop/services/AdList.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Assets.h"
#include "engine/runtime/Tweens.h"
#include "engine/services/AdMediation.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Group;
} // namespace engine

namespace desktop {

/// Ad mediation whose ads are pictures from the web that open a link. A banner is fetched only while
/// it is shown, and stays until another has arrived.
class ImageAds : public engine::AdMediation {
public:
    static constexpr engine::Size kBannerSize{320, 48};

    explicit ImageAds(engine::Engine& engine) : engine_{engine} {}

    engine::Subscription start(const Options& options, std::function<void(bool ready)> listener) override;

    void startRotation() override;
    void showBanner() override;
    void hideBanner() override;
    void setBannerPosition(engine::Point topLeft) override;
    void showFullAd(const engine::Bounds& frame) override;
    void hideFullAd() override;

private:
    struct Ad {
        engine::Picture picture;
        std::string link;
    };

    /// The request for one ad, which goes from network to network until one of them has it.
    struct Search {
        std::string AdList::Network::*address;
        std::function<void(const Ad&)> onFound;
        std::vector<AdList::Network> untried;
        engine::Subscription request;
    };

    void tryNext(Search& search);
    [[nodiscard]] std::unique_ptr<engine::Group> makeView(const Ad& ad, engine::Size size) const;

    void requestBannerIfDue();
    void present(const Ad& ad);
    void replaceBanner(const Ad& ad);
    [[nodiscard]] engine::Size bannerSize() const;

    engine::Engine& engine_;
    AdList list_;

    bool bannerShown_ = false;
    bool bannerDue_ = false;
    engine::Weak<engine::Group> banner_;
    engine::Tween slide_;
    engine::Subscription rotation_;
    Search bannerSearch_;

    engine::Weak<engine::Group> fullAd_;
    Search fullAdSearch_;
};

} // namespace desktop
