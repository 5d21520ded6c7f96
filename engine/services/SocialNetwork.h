#pragma once

#include "engine/core/Url.h"
#include "engine/host/Http.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SocialEvent {
    enum class Type { login, logout, loginFailed, loginCancelled, request, dialog, error };

    Type type = Type::error;
    std::string response; ///< The JSON text of a request's answer, or the words of an error.
    std::string token;    ///< Of a log-in.
};

struct GraphRequest {
    std::string path; ///< Below the graph endpoint, encoded already. It may carry a query.
    HttpRequest::Method httpMethod = HttpRequest::Method::get;
    UrlParameters params;
};

/// The player's social network. Each operation is answered with one event, later, to the listener
/// of the last log-in. Ask for one thing at a time.
class SocialNetwork {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       Listener listener) = 0;
    virtual void logout() = 0;
    virtual void request(const GraphRequest& request) = 0;
    virtual void showDialog(const std::string& action, const UrlParameters& params) = 0;
};

} // namespace engine
