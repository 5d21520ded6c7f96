#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Subscription.h"
#include "engine/services/WebPopup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Group;
class Rect;
} // namespace engine

namespace zq {

struct ZQInternetConfig {
    /// A page that is normally reachable, such as "http://example.com/". Without one nobody is
    /// contacted, and the answer is that there is no network.
    std::string probeAddress;
    /// The game runs in a simulator, where a grey rectangle stands in for the web pop-up.
    bool simulator = false;
};

/// Finds out, once, whether the device can reach the network, and runs callbacks by the answer.
///
/// It also takes the place of the platform's web pop-up: a loader makes it before the modules that
/// show web pages, and hands it to them in place of `services.webPopup`.
class ZQInternet : public engine::WebPopup {
public:
    using Callback = std::function<void()>;

    /// Sends the probe.
    ZQInternet(engine::Engine& engine, engine::WebPopup& platformPopup, const ZQInternetConfig& config);
    ZQInternet(const ZQInternet&) = delete;
    ZQInternet& operator=(const ZQInternet&) = delete;

    /// Nothing until the probe has answered. After that it never changes.
    [[nodiscard]] std::optional<bool> internet() const { return internet_; }
    /// Calls one of the two and returns `internet()`. Calls made before the answer wait for it, and
    /// then run newest first.
    std::optional<bool> executeIfInternet(Callback online, Callback offline);

    void openWebPopup(const engine::Bounds& frame, const std::string& address, Options options = {});
    void closeWebPopup();

private:
    struct Branches {
        Callback online;
        Callback offline;

        void take(bool isOnline) const;
    };

    void open(const engine::Bounds& frame, const std::string& address, Options options) override;
    void close() override { closeWebPopup(); }
    void onAnswer(bool isOnline);

    engine::Group& layer_;
    engine::WebPopup& platformPopup_;
    bool simulator_;
    engine::Weak<engine::Rect> placeholder_;
    std::optional<bool> internet_;
    std::vector<Branches> waiting_;
    engine::Subscription probe_;
};

} // namespace zq
