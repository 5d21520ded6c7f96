/*
 * Gives menu screens their common parts: the back key, purchases, the frame, header and coin
 * display. The back key is claimed on entering and given up on leaving; while an overlay is open
 * it is released too, then claimed again. Subscriptions gathered while the screen is shown are
 * dropped when it exits.
 */
#include "game/Screens/MenuScreen.h"

#include "zqlibrary/economy/Numbers.h"

#include <utility>

namespace kelvane {

void MenuScreen::enter()
{
    claimBackKey();
}

void MenuScreen::exit()
{
    releaseBackKey();
    whileShown_.clear();
}

// Handing the key over here, and not in each button that opens an overlay, serves any overlay.
void MenuScreen::overlayBegan(std::string_view /*name*/)
{
    releaseBackKey();
}

void MenuScreen::overlayEnded(std::string_view /*name*/)
{
    claimBackKey();
}

void MenuScreen::claimBackKey()
{
    // The key does the same as the BACK button, as both call backButtonEvent.
    zq().backKeyListeners.addBackKeyListener(guard([this] { backButtonEvent(); }));
}

void MenuScreen::releaseBackKey()
{
    zq().backKeyListeners.removeBackKeyListener();
}

void MenuScreen::keepWhileShown(engine::Subscription subscription)
{
    whileShown_.push_back(std::move(subscription));
}

void MenuScreen::buyButtonEvent(const ZQProduct* product, bool viaStore) const
{
    playClick(kSFXButtonSound2);
    zq().shop.buy(product, {.viaIAP = viaStore, .offerIAP = true});
}

void MenuScreen::disableUI()
{
    // One swallower is enough, so repeated calls add nothing.
    if (touchSwallower_)
        return;
    touchSwallower_ = &add<engine::Rect>(screen().bounds(), engine::kTransparent);
    touchSwallower_->consumeTouches();
}

void MenuScreen::close(engine::SceneOptions options)
{
    // Touches are blocked before the overlay starts to hide, so a second tap cannot press a button
    // on its way out.
    disableUI();
    scenes().hideOverlay(std::move(options));
}

engine::DisplayObject& MenuScreen::addBackground(int backgroundStyle)
{
    return insert(style().newBackground({.style = backgroundStyle}), screen().center());
}

void MenuScreen::addFrame()
{
    insert(style().newBorder({.style = 1}));
}

void MenuScreen::addHeader(std::string_view label)
{
    insert(style().newHeader({.style = 1, .label = label, .position = {screen().centerX, topRowY()}}));
}

void MenuScreen::addBackButton()
{
    addButton({.id = "btBack",
               .style = 1,
               .label = "BACK",
               .onRelease = [this] { backButtonEvent(); },
               .position = {screen().screenLeft + 64, screen().screenTop + 27}});
}

void MenuScreen::addCoinHolder()
{
    holder_ = &insert(style().newHolder({.style = 2, .position = {screen().screenRight - 64, topRowY()}}));
    holder_->setId("coins");
    // Needs holder_, so it must come after the insertion above.
    showCoins();
    // From now on, since a slow store may deliver while the screen is still fading in.
    registerWhileShown<ShopNotificationDidBuy>([this] { showCoins(); });
}

void MenuScreen::showCoins()
{
    // Reads the balance afresh instead of adding what was bought; a missing balance shows as 0.
    holder_->setValue(shownCount(zq().credits.getCredits(kCreditCoins).value_or(0)));
}

engine::ScrollView& MenuScreen::addScrollView(std::unique_ptr<engine::ScrollView> scrollView)
{
    const double margins = screen().screenHeight - zq().engine.screen.content().height();
    // Stretches the mask by the height that the screen has beyond the content area. With a screen
    // of 360, content of 320 and a mask of 200, the margins are 40 and the scale is 1.2, which
    // makes the mask 240 high. The scroll view must already have a mask with a height above 0.
    scrollView->setMaskScaleY(1 + margins / scrollView->mask().value().size.height);
    return insert(std::move(scrollView));
}

} // namespace kelvane
