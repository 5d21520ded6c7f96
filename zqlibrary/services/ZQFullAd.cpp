#include "zqlibrary/services/ZQFullAd.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/services/OutsideInput.h"
#include "engine/widgets/Button.h"
#include "zqlibrary/foundation/ZQTable.h"
#include "zqlibrary/services/ZQCloseButton.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Button;
using engine::Folder;

constexpr auto kCacheTime = 3600s;
constexpr engine::Color kBackdrop{255, 255, 255, 128};
constexpr engine::Size kCloseSize{44, 44};
constexpr engine::Size kBannerSize{320, 320};

struct IndexEntry {
    engine::File file;
    std::string img;
    std::string url;
    bool purge = false;
};

bool isPlainFileName(std::string_view name)
{
    const auto isSpecial = [](unsigned char byte) {
        return byte < ' ' || byte == '/' || byte == '\\' || byte == ':';
    };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isSpecial);
}

std::optional<IndexEntry> entryFor(const std::string& app, const nlohmann::json& index)
{
    for (const auto& [name, entry] : index.items()) {
        const auto& apps = table::at(entry, "apps");
        if (!apps.is_array() || table::instances(apps, app) == 0 || !isPlainFileName(name))
            continue;
        return IndexEntry{.file = {name + ".jpg", Folder::temporary},
                          .img = table::valueAt<std::string>(entry, "img").value_or(""),
                          .url = table::valueAt<std::string>(entry, "url").value_or(""),
                          .purge = table::valueAt<std::string>(entry, "purge") == "true"};
    }
    return std::nullopt;
}

} // namespace

ZQFullAd::ZQFullAd(engine::Engine& engine, ZQTransition& transition, ZQAnalytics& analytics,
                   const ZQDevices& platform, ZQLibraryConfig library, const ZQFullAdConfig& config)
    : engine_{engine},
      transition_{transition},
      analytics_{analytics},
      library_{std::move(library)},
      default_{platform.android && config.androidDefault ? config.androidDefault : config.iosDefault}
{
}

void ZQFullAd::init(const std::string& indexAddress)
{
    downloading_.reset();
    if (indexAddress.empty())
        return useDefault("No json url specified");
    downloading_ = engine_.http.download(indexAddress, engine_.files, {kIndexFile, Folder::temporary},
                                         [this](const auto& response) { onIndex(response.succeeded()); });
}

void ZQFullAd::showFullAd()
{
    if (!banner_)
        return engine_.system.print("WARNING: ZQFullAd not initiated yet, call init first");
    if (view_)
        view_->removeSelf();

    const engine::Bounds screen = engine_.screen.visible();
    auto& view = engine_.foreground.add<engine::Group>();
    view_ = view;
    view.add<engine::Rect>(screen, kBackdrop).consumeTouches();
    engine_.dialogs.captureBackKey(view, [&view] { view.removeSelf(); });

    const auto follow = [&view, &system = engine_.system, link = banner_->url](const Button::Event&) {
        engine::openLink(system, link);
        view.removeSelf();
    };
    auto& banner = view.add<Button>(Button::Options{.id = "fullAdBanner",
                                                    .sheet = engine::ImageSheet{banner_->picture},
                                                    .size = kBannerSize,
                                                    .callbacks = {.onRelease = follow}});
    banner.setPosition({screen.center().x, screen.bottom + kBannerSize.height / 2});

    auto& close = view.add<Button>(Button::Options{
        .id = "fullAdCloseBtn",
        .sheet = engine::ImageSheet{engine_.resources.picture(closeButtonImage(library_))},
        .size = kCloseSize,
        .callbacks = {.onRelease = [&view](const Button::Event&) { view.removeSelf(); }},
    });
    close.setPosition({screen.right - kCloseSize.width / 2, screen.top + kCloseSize.height / 2});

    analytics_.recordEvent("fullbanner-impression");
    transition_.animateTo(banner, {.y = screen.center().y}, {.time = 250ms});
}

void ZQFullAd::onIndex(bool downloaded)
{
    const auto text = downloaded ? engine_.files.read({kIndexFile, Folder::temporary}) : std::nullopt;
    const auto index = engine::parseAnswer(text.value_or(""));
    if (!index || !index->is_object())
        return useDefault("Fullbanner Info Download failed");
    const auto entry = entryFor(library_.androidBundle, *index);
    if (!entry)
        return useDefault("No fullbanner for this app");
    if (entry->purge || !useCached(entry->file, entry->url))
        download(entry->img, entry->file, entry->url);
}

bool ZQFullAd::useCached(const engine::File& file, const std::string& link)
{
    const auto modified = engine_.files.modificationTime(file);
    if (!modified || engine_.system.wallClock() - *modified >= kCacheTime)
        return false;
    const auto picture = engine_.resources.downloadedPicture(engine_.files.read(file).value_or(""));
    if (picture)
        banner_ = {*picture, link};
    return picture.has_value();
}

void ZQFullAd::download(const std::string& address, const engine::File& file, const std::string& link)
{
    downloading_ = engine_.http.request({.url = address}, [this, file, link](const auto& response) {
        // Only what has proved to be a whole image reaches the cache.
        const auto picture =
            response.succeeded() ? engine_.resources.downloadedPicture(response.body) : std::nullopt;
        if (!picture || engine_.files.replace(file, response.body))
            useDefault("Fullbanner Img Download failed");
        else
            banner_ = {*picture, link};
    });
}

void ZQFullAd::useDefault(std::string_view reason)
{
    engine_.system.print(fmt::format("WARNING: {}, using default", reason));
    banner_.reset();
    if (default_)
        banner_ = {engine_.resources.picture(default_->img), default_->url};
}

} // namespace zq
