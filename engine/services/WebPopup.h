#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// One web page in a frame above all that the program shows.
class WebPopup {
public:
    static constexpr int kUnsupportedUrl = -1002;
    static constexpr int kNoConnection = -1009;

    struct LoadError {
        int code = 0;
        std::string message; ///< For the player.
    };

    /// An address that is about to be loaded, or one that could not be.
    struct UrlRequest {
        std::string url;
        std::optional<LoadError> error;
    };

    struct Options {
        bool hasBackground = true;
        /// Returns whether to load the address. It is never called inside `open`, and may close
        /// the pop-up. Without it every address is loaded.
        std::function<bool(const UrlRequest&)> urlRequest;
    };

    virtual ~WebPopup() = default;

    /// Takes the place of one that is open.
    virtual void open(const Bounds& frame, const std::string& address, Options options) = 0;
    /// Does nothing when none is open.
    virtual void close() = 0;
};

} // namespace engine
