/*
 * Runs one offer of a continue, from the start of the countdown to a single
 * `ContinueNotification`. A press on either button pauses the countdown and then takes a continue
 * from stock or asks for a purchase. A completed purchase, a continue in stock and the end of the
 * countdown lead to `answer`, which sets `hasAnswered_` so that later presses and deliveries have
 * no effect. The subscriptions are made in `enter` and last until the overlay is hidden.
 */
#include "game/Screens/ScreenContinue/ScreenContinue.h"

#include "game/Notifications.h"

#include <string>
#include <utility>

namespace kelvane {

ScreenContinue::ScreenContinue(const GameContext& context)
    : MenuScreen{context},
      product_{zq().productManager.getProduct(kProductContinue)},
      chronometer_{zq().timer, zq().engine.bus, {.tick = 250ms, .countdown = true, .initialTime = kSeconds}}
{
    zq().audio.loadSoundGroup(kGeneralSoundGroup);

    addBackdrop(2);
    auto& box = insert(style().newBox({.style = 2, .width = 300, .height = 200}));
    box.insert(style().newText({.style = 12, .label = "CONTINUE?", .position = {0, -55}}));
    countdownLabel_ = &box.insert(style().newText({.style = 13, .label = kSeconds}));
    box.insert(style().newButton({.id = "btBuyCoins",
                                  .style = 5,
                                  .label = hasContinueInStock() ? "0" : "1000",
                                  .onRelease = [this] { buyContinue(false); },
                                  .position = {85, 60}}));
    box.insert(style().newButton(
        {.id = "btBuyIAP", .style = 6, .onRelease = [this] { buyContinue(true); }, .position = {-85, 60}}));
}

void ScreenContinue::enter()
{
    chronometer_.start();
    MenuScreen::enter();
    registerWhileShown<ShopNotificationDidBuy>(
        [this](const ShopNotificationDidBuy& answer) { purchaseCompleted(answer.product); });
    registerWhileShown<ShopNotificationDidNotBuy>(
        [this](const ShopNotificationDidNotBuy& answer) { purchaseFailed(answer.product); });
    registerWhileShown<ShopNotificationProductNotAvailable>(
        [this](const ShopNotificationProductNotAvailable& answer) { purchaseFailed(answer.product); });
    keepWhileShown(zq().engine.bus.subscribe<ChronometerEvent>(
        [this](const ChronometerEvent& event) { chronometerEvent(event); }));
}

void ScreenContinue::exit()
{
    chronometer_.stop();
    MenuScreen::exit();
}

bool ScreenContinue::hasContinueInStock() const
{
    return zq().credits.getCredits(kCreditContinue).value_or(0) >= 1;
}

// A continue in stock satisfies either button, so `viaStore` matters only when there is none.
// After a purchase has begun, the countdown stands still until `purchaseFailed` resumes it or
// `answer` stops it.
void ScreenContinue::buyContinue(bool viaStore)
{
    // Pausing counts the time since the last tick, which may end the countdown.
    chronometer_.pause();
    if (hasAnswered_)
        return;
    if (hasContinueInStock()) {
        playClick(kSFXButtonSound2);
        takeContinue();
    } else {
        buyButtonEvent(product_, viaStore);
    }
}

void ScreenContinue::takeContinue()
{
    answer(true);
    close(crossFade(500ms));
}

// The store may at any time deliver something that was bought earlier, which is no continue.
void ScreenContinue::purchaseCompleted(const ZQProduct* product)
{
    if (product == product_ && !hasAnswered_)
        takeContinue();
}

void ScreenContinue::purchaseFailed(const ZQProduct* product)
{
    // A failure that names no product is taken as one of this purchase. One that names another
    // product leaves the countdown alone.
    if (!product || product == product_)
        chronometer_.resume();
}

void ScreenContinue::chronometerEvent(const ChronometerEvent& event)
{
    // The bus may carry the events of other chronometers too.
    if (event.target != &chronometer_)
        return;
    if (event.phase == ChronometerEvent::Phase::timeUp) {
        // The overlay stays until the fight moves on to the results.
        answer(false);
        return;
    }
    // The fraction is dropped, so 4.75, 4.5, 4.25 and 4 all show 4, and the sound plays only at
    // the first of them. An event at the full 5 is silent, because `lastTime_` starts there.
    const int seconds = static_cast<int>(event.time);
    countdownLabel_->setText(std::to_string(seconds));
    if (std::exchange(lastTime_, seconds) != seconds)
        zq().audio.playSound(kSFXContinue);
}

void ScreenContinue::answer(bool continues)
{
    // Set before the notification goes out, so that a press or a delivery that arrives while it is
    // handled finds the offer closed.
    hasAnswered_ = true;
    chronometer_.stop();
    disableUI();
    zq().notification.notify(ContinueNotification{continues});
}

} // namespace kelvane
