#pragma once

#include "game/Screens/MenuScreen.h"
#include "zqlibrary/ui/ZQChronometer.h"

namespace kelvane {

/// The overlay that offers a knocked-out player a continue, against a countdown that stands still
/// while a purchase is under way. It answers once, with a `ContinueNotification`, and ignores the back key.
///
/// The store may deliver a continue too late for the fight that it was bought in. That one stays in
/// stock, and the next offer hands it over for nothing.
class ScreenContinue : public MenuScreen {
public:
    explicit ScreenContinue(const GameContext& context);

    void enter() override;
    void exit() override;

private:
    static constexpr int kSeconds = 5;

    [[nodiscard]] bool hasContinueInStock() const;
    void buyContinue(bool viaStore);
    void takeContinue();
    void purchaseCompleted(const ZQProduct* product);
    void purchaseFailed(const ZQProduct* product);
    void chronometerEvent(const ChronometerEvent& event);
    void answer(bool continues);

    const ZQProduct* product_;
    ZQChronometer chronometer_;
    engine::Text* countdownLabel_ = nullptr;
    int lastTime_ = kSeconds;
    bool hasAnswered_ = false;
};

} // namespace kelvane
