/*
 * Builds the scene around a full-screen ad: a dark backdrop, a close button and, while the removal
 * product is known and not yet bought, a button that buys it. The constructor lays these out,
 * enter has ZQAds show the ad itself, and exit hides it. A purchase goes through the shop, and the
 * outcomes it announces by notification close the overlay.
 */
#include "zqlibrary/services/ZQAdsOverlay.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/Button.h"
#include "zqlibrary/services/ZQCloseButton.h"

#include <memory>

namespace zq {
namespace {

using engine::Bounds;
using engine::Button;

constexpr engine::Color kBackdrop{0, 0, 0, 190};
constexpr double kMargin = 5;
constexpr engine::Size kCloseSize{26, 26};
constexpr engine::Size kRemoveAdsSize{100, 25};
constexpr Bounds kAdFrame{0, 0, 320, 320};

/// The ad lies above the buttons. On a screen so low that it would hide them, it shrinks to the room
/// that they leave.
Bounds adFrameOn(const Bounds& screen)
{
    // Below the ad, 36 units stay free: 26 for the close button and a margin of 5 on either side
    // of it.
    const Bounds room{screen.left, screen.top + kMargin, screen.right,
                      screen.bottom - kCloseSize.height - 2 * kMargin};
    // On a screen from 0 to 480 the room ends at 444 and the ad keeps its 320. With a bottom of
    // 320 the room runs from 5 to 284, so the ad becomes a square of 279 in its middle.
    return kAdFrame.bottom <= room.bottom ? kAdFrame
                                          : Bounds::around(room.center(), {room.height(), room.height()});
}

} // namespace

void ZQAdsOverlay::define(const Modules& modules)
{
    // The lambda copies Modules, but its members are references, so the objects behind them must
    // outlive the definition.
    modules.engine.scenes.define(
        ZQAds::kOverlayScene, [modules](const std::any&) { return std::make_unique<ZQAdsOverlay>(modules); });
}

ZQAdsOverlay::ZQAdsOverlay(const Modules& modules)
    : modules_{modules}, screen_{modules.engine.screen.visible()}
{
    add<engine::Rect>(screen_, kBackdrop);
    addCloseButton();
    const ZQProduct* removal = modules.products.getProduct(modules.ads.config().removeAdsProductName);
    if (removal && !removal->alreadyBoughtProduct())
        addRemoveAdsButton(*removal);
}

void ZQAdsOverlay::enter()
{
    modules_.ads.showFullWebView(adFrameOn(screen_));
}

void ZQAdsOverlay::exit()
{
    // Here and not in `close`, since a scene change takes the overlay away too.
    outcomes_.clear();
    modules_.ads.hideFull();
}

void ZQAdsOverlay::addCloseButton()
{
    auto& button = add<Button>(Button::Options{
        .id = "adsOverlayCloseBtn",
        .sheet = engine::ImageSheet{modules_.engine.resources.picture(closeButtonImage(modules_.library))},
        .size = kCloseSize,
        .callbacks = {.onRelease = [this](const Button::Event&) { close(); }},
    });
    button.setReferencePoint(engine::ReferencePoint::bottomRight);
    button.setPosition({screen_.right - kMargin, screen_.bottom - kMargin});
}

void ZQAdsOverlay::addRemoveAdsButton(const ZQProduct& product)
{
    // The handler keeps a reference to the product, which must therefore stay in place while the
    // button exists.
    auto& button = add<Button>(Button::Options{
        .id = "adsOverlayRemoveAdsBtn",
        .size = kRemoveAdsSize,
        .label = "Remove Ads",
        .font = modules_.engine.resources.font("HelveticaNeue-Bold", 14),
        .labelColor = {.normal = {65, 65, 65}, .pressed = engine::kBlack},
        .labelOffset = {0, -2},
        .callbacks = {.onRelease = [this, &product](const Button::Event&) { buy(product); }},
    });
    button.setPosition({screen_.left + kMargin + kRemoveAdsSize.width / 2,
                        screen_.bottom - kMargin - kRemoveAdsSize.height / 2});
}

void ZQAdsOverlay::buy(const ZQProduct& product)
{
    // The shop may answer before `buy` returns.
    if (outcomes_.empty()) {
        // A second press before any outcome finds the list filled and adds no second set of
        // handlers.
        const auto handler = [this] { close(); };
        outcomes_.push_back(modules_.notification.register_<ShopNotificationProductNotAvailable>(handler));
        outcomes_.push_back(modules_.notification.register_<ShopNotificationDidBuy>(handler));
        outcomes_.push_back(modules_.notification.register_<ShopNotificationDidNotBuy>(handler));
    }
    modules_.shop.buy(&product, {.viaIAP = true});
}

void ZQAdsOverlay::close()
{
    outcomes_.clear();
    modules_.engine.scenes.hideOverlay();
}

} // namespace zq
