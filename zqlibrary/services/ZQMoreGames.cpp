#include "zqlibrary/services/ZQMoreGames.h"

#include "engine/Engine.h"
#include "engine/core/Url.h"
#include "engine/services/OutsideInput.h"
#include "zqlibrary/services/ZQCloseButton.h"

#include <utility>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Bounds;
using engine::WebPopup;

constexpr engine::Color kBackdrop{45, 45, 45};
constexpr double kHeaderHeight = 44;
constexpr engine::Size kCloseSize{44, 44};
constexpr std::string_view kCloseLink = "lumora:close";
constexpr std::string_view kProductMark = "?id=";

} // namespace

ZQMoreGames::ZQMoreGames(engine::Engine& engine, WebPopup& webPopup, ZQUI& ui, ZQTimer& timer,
                         const ZQLibraryConfig& library, ZQMoreGamesConfig config)
    : engine_{engine},
      webPopup_{webPopup},
      ui_{ui},
      timer_{timer},
      closeImage_{closeButtonImage(library)},
      config_{std::move(config)}
{
}

void ZQMoreGames::open(const std::optional<std::string>& address)
{
    close();
    const Bounds screen = engine_.screen.visible();
    const Bounds header = Bounds::at(screen.topLeft(), {screen.width(), kHeaderHeight});

    auto& view = engine_.foreground.add<engine::Group>();
    view_ = view;
    view.add<engine::Rect>(screen, kBackdrop).consumeTouches();
    engine_.dialogs.captureBackKey(view, [this] { close(); });
    addHeader(view, header);
    webPopup_.open({screen.left, header.bottom, screen.right, screen.bottom}, address.value_or(config_.url),
                   {.hasBackground = true, .urlRequest = [this, page = view_](const auto& request) {
                        return page && onUrlRequest(request);
                    }});
}

void ZQMoreGames::close()
{
    if (!view_)
        return;
    view_->removeSelf();
    webPopup_.close();
}

void ZQMoreGames::addHeader(engine::Group& view, const Bounds& header)
{
    view.insert(ui_.newLabel({.bounds = Bounds{},
                              .text = "More Games",
                              .size = 20,
                              .font = "Helvetica-Bold",
                              .textColor = engine::kWhite,
                              .shadow = true,
                              .shadowOffSetY = -1}),
                {header.center().x, header.top + 23});

    const auto onRelease = [this](const engine::TouchEvent&) {
        close();
        return true;
    };
    view.insert(ui_.newImageButton({
        .defaultSrc = closeImage_,
        .defaultSize = kCloseSize,
        .overSrc = closeImage_,
        .overSize = kCloseSize,
        .emboss = true,
        .onPress = [](const engine::TouchEvent&) { return true; },
        .onRelease = onRelease,
        .position = {header.right - kCloseSize.width / 2, header.top + kCloseSize.height / 2},
        .id = "closeBtn",
    }));
}

bool ZQMoreGames::onUrlRequest(const WebPopup::UrlRequest& request)
{
    if (request.error) {
        if (request.error->code == WebPopup::kNoConnection)
            engine_.dialogs.showAlert({"Error", request.error->message, {"Ok"}});
        close();
        return false;
    }
    if (const auto storeLink = storeLinkFor(request.url))
        engine::openLink(engine_.system, *storeLink);
    else if (!request.url.starts_with(kCloseLink))
        return true;
    timer_.delayCall(1ms, view_->guard([this] { close(); }));
    return false;
}

std::optional<std::string> ZQMoreGames::storeLinkFor(const std::string& link) const
{
    const auto url = engine::Url::parse(link);
    if (!url)
        return std::nullopt;
    if ((url->isWeb() || url->scheme == "itms-apps") && url->hasHost(config_.appStoreHost))
        return "itms-apps" + link.substr(url->scheme.size());

    const bool isPlayStore = url->scheme == "market" || (url->isWeb() && url->hasHost(config_.playStoreHost));
    const std::size_t mark = link.find(kProductMark);
    if (!isPlayStore || mark == std::string::npos)
        return std::nullopt;
    const std::size_t id = mark + kProductMark.size();
    return "market://details?id=" + link.substr(id, link.find('?', id) - id);
}

} // namespace zq
