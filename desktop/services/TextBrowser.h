#pragma once

#include "desktop/services/WebPage.h"
#include "engine/core/Lifetime.h"
#include "engine/host/Http.h"
#include "engine/services/WebPopup.h"

#include <string>

namespace engine {
class Engine;
class Group;
} // namespace engine

namespace desktop {

/// A web pop-up that shows a page's title, text and links in a scroll view. It runs no scripts. A
/// page that has no address, or cannot be fetched or read, is reported as `kNoConnection`.
class TextBrowser : public engine::WebPopup {
public:
    explicit TextBrowser(engine::Engine& engine) : engine_{engine} {}

    void open(const engine::Bounds& frame, const std::string& address, Options options) override;
    void close() override;

private:
    void follow(const std::string& link);
    void load(const std::string& address);
    void onResponse(const std::string& address, const engine::HttpResponse& response);
    void show(const WebPage& page, const std::string& address);
    void fail(const std::string& address, LoadError error);
    /// Whether the listener agrees, and has left the pop-up as it was.
    bool ask(const UrlRequest& request);

    engine::Engine& engine_;
    engine::Bounds frame_;
    Options options_;
    std::string shownAddress_;
    engine::Weak<engine::Group> view_;
    engine::Subscription loading_;
};

} // namespace desktop
