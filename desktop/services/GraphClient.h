#pragma once

#include "engine/core/Lifetime.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SocialNetwork.h"

#include <string>

namespace engine {
class Engine;
}

namespace desktop {

/// A social network that is reached over HTTP. The player agrees to a log-in in a dialog, and the
/// token comes from the services file. Without an endpoint and a token, every log-in is an error.
class GraphClient : public engine::SocialNetwork {
public:
    GraphClient(engine::Engine& engine, const engine::ServiceSettings& settings);

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Listener listener) override;
    void logout() override;
    void request(const engine::GraphRequest& request) override;
    /// It knows "stream.publish", which asks the player and then posts to the feed.
    void showDialog(const std::string& action, const engine::UrlParameters& params) override;

private:
    void send(const engine::GraphRequest& request, engine::SocialEvent::Type success);
    void answer(engine::SocialEvent event);

    engine::Engine& engine_;
    std::string endpoint_;
    std::string token_;
    bool loggedIn_ = false;
    Listener listener_;
    engine::Subscription request_;
    engine::Lifetime lifetime_;
};

} // namespace desktop
