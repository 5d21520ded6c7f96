#pragma once

#include "engine/core/Lifetime.h"
#include "engine/host/Http.h"
#include "engine/host/System.h"
#include "engine/runtime/Dialogs.h"
#include "engine/services/Notifications.h"
#include "engine/services/ServiceSettings.h"

#include <optional>
#include <string>

namespace zq {

struct ZQPushConfig {
    std::string serviceURL; ///< Of the push service. Without it no device is registered.
    std::string appKey;
    std::string appSecret;
    std::string makerLinkURL; ///< What a match of the link pattern is appended to.
    /// In place of `makerLinkURL`, and of the pattern that finds "try ..." up to a punctuation mark.
    std::optional<std::string> linkBaseURL;
    std::optional<std::string> linkRegex;
};

/// The addresses of the services file, with its debug keys or its release keys.
[[nodiscard]] ZQPushConfig pushConfigFrom(const engine::ServiceSettings& services, bool debug);

/// Registers the device with the push service, and opens the link that a push speaks of.
class ZQPush {
public:
    /// Runs `init`.
    ZQPush(engine::Notifications& service, engine::Http& http, engine::Dialogs& dialogs,
           engine::System& system, ZQPushConfig config);

    /// Listens for registrations and pushes.
    void init();
    /// A player who is in the game is asked first.
    void receivedNotification(const engine::RemoteNotification& notification);

private:
    void registerDevice(const std::string& token);
    void openLinkOf(const std::string& alert);

    engine::Notifications& service_;
    engine::Http& http_;
    engine::Dialogs& dialogs_;
    engine::System& system_;
    ZQPushConfig config_;
    engine::Subscription registrations_;
    engine::Subscription pushes_;
    engine::Subscription registering_;
    engine::Lifetime lifetime_;
};

} // namespace zq
