#pragma once

#include "engine/core/Subscription.h"
#include "engine/host/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { get, post, put };

    Method method = Method::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    /// Why no answer came. It never holds the address, which may carry a secret.
    std::optional<std::string> error;
    int status = 0;
    std::string body;
    std::string url; ///< Where the answer came from, after redirects.

    /// An answer came, and its status is a success.
    [[nodiscard]] bool succeeded() const { return !error && status >= 200 && status < 300; }
};

/// Web requests over http and https. They never block, and never answer inside the call that asked.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Calls the listener once. Dropping the handle before that abandons the request.
    virtual Subscription request(HttpRequest request, Listener listener) = 0;

    /// Fetches `url` into `file`, which changes only when the response has `succeeded`.
    Subscription download(std::string url, Files& files, File file, Listener listener);
};

} // namespace engine
