#pragma once

#include "desktop/services/GraphClient.h"
#include "desktop/services/ImageAds.h"
#include "desktop/services/LocalAnalytics.h"
#include "desktop/services/LocalGameNetwork.h"
#include "desktop/services/LocalNotifications.h"
#include "desktop/services/TestStore.h"
#include "desktop/services/TextBrowser.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"

#include <filesystem>
#include <optional>

namespace engine {
class Engine;
}

namespace desktop {

/// Owns the stand-ins that do on a PC what a phone's outside services do. It is made after the
/// engine and before the program, and outlives the program.
class LocalServices {
public:
    /// Without a services file, "services.json" of the documents folder serves if it exists. One
    /// that is unreadable or malformed is an `Error`.
    explicit LocalServices(engine::Engine& engine,
                           const std::optional<std::filesystem::path>& servicesFile = {});
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    [[nodiscard]] engine::Services& services() { return services_; }
    [[nodiscard]] TestStore& store() { return store_; }
    [[nodiscard]] LocalNotifications& notifications() { return notifications_; }

private:
    engine::ServiceSettings settings_;
    LocalAnalytics analytics_;
    TestStore store_;
    LocalGameNetwork gameNetwork_;
    ImageAds ads_;
    GraphClient socialNetwork_;
    TextBrowser webPopup_;
    LocalNotifications notifications_;
    engine::Services services_;
};

} // namespace desktop
