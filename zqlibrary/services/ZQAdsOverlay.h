#pragma once

#include "engine/runtime/Scenes.h"
#include "zqlibrary/economy/ZQShop.h"
#include "zqlibrary/services/ZQAds.h"

#include <vector>

namespace engine {
class Engine;
}

namespace zq {

/// The overlay around a full-screen ad, with a button that closes it and one that buys the ad removal.
class ZQAdsOverlay : public engine::Scene {
public:
    struct Modules {
        engine::Engine& engine;
        ZQAds& ads;
        ZQShop& shop;
        const ZQProducts& products;
        ZQNotification& notification;
        const ZQLibraryConfig& library;
    };

    /// Makes the scene known, so that `ZQAds::showFull` can open it.
    static void define(const Modules& modules);

    explicit ZQAdsOverlay(const Modules& modules);

    void enter() override;
    void exit() override;

private:
    void addCloseButton();
    void addRemoveAdsButton(const ZQProduct& product);
    void buy(const ZQProduct& product);
    void close();

    Modules modules_;
    engine::Bounds screen_;
    std::vector<engine::Subscription> outcomes_;
};

} // namespace zq
