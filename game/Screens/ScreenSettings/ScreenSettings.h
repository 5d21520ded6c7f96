#pragma once

#include "game/Screens/MenuScreen.h"

#include <functional>

namespace kelvane {

/// The options: three switches, each kept by the module that it governs, and the ways to restore
/// purchases and to see the credits.
class ScreenSettings : public MenuScreen {
public:
    explicit ScreenSettings(const GameContext& context);

private:
    /// A caption and a switch, which calls `onSwitch` with its new state.
    [[nodiscard]] std::unique_ptr<engine::Group> newSwitchRow(const char* id, const char* label, bool on,
                                                              std::function<void(bool)> onSwitch) const;

    void bgmButtonEvent(bool on);
    void sfxButtonEvent(bool on);
    void localNotificationButtonEvent(bool on);
    void restoreButtonEvent();
    void creditsButtonEvent();
    void backButtonEvent() override;
};

} // namespace kelvane
