/*
 * Builds the options screen and turns its taps into calls on the audio, notification, shop and
 * scene modules. The constructor reads each switch's starting state from the module that holds it,
 * and a tap hands the new state to a handler that writes it back there, so the screen keeps no
 * copy of its own. The remaining handlers restore purchases, open the credits as an overlay and go
 * back to the home scene.
 */
#include "game/Screens/ScreenSettings/ScreenSettings.h"

#include "game/Reminder.h"
#include "game/Screens/ScrollWindow.h"

#include <algorithm>
#include <utility>

namespace kelvane {

namespace {

// Must equal the number of addRow calls in the constructor, because the open height is divided by
// it.
constexpr int kRowCount = 5;
/// Where the screen has room for it, the first row stands this far below the top of the content
/// area, and the rows this far apart.
constexpr double kFirstRowY = 100;
constexpr double kRowSpacing = 70;

} // namespace

ScreenSettings::ScreenSettings(const GameContext& context) : MenuScreen{context}
{
    zq().audio.loadSoundGroup(kGeneralSoundGroup);

    addBackground();
    addFrame();
    addBackButton();
    addHeader("OPTIONS");

    // All the rows stand in the open part of the window at once, closer together where the screen
    // is too short for them; so the list only scrolls if something else is put in it.
    auto& view = addScrollView(style().newScrollView({.style = 1}));
    const engine::Bounds open = openPartOf(view);
    // An open height of 300 gives rows 60 apart, the first at most 30 and the fifth at most 270
    // below the open top, so half a row is left at the bottom. A height of 400 would allow 80,
    // which is capped at 70.
    const double spacing = std::min(kRowSpacing, open.height() / kRowCount);
    engine::Point place{open.center().x, std::min(kFirstRowY - screen().screenTop, open.top + spacing / 2)};
    const auto addRow = [&](std::unique_ptr<engine::Group> row) {
        view.content().insert(std::move(row), place);
        place.y += spacing;
    };

    addRow(newSwitchRow("bgmButton", "MUSIC:", zq().audio.getEnableBgm(),
                        [this](bool on) { bgmButtonEvent(on); }));
    addRow(newSwitchRow("sfxButton", "SOUND:", zq().audio.getEnableSfx(),
                        [this](bool on) { sfxButtonEvent(on); }));
    addRow(newSwitchRow("localNotificationsButton",
                        "ALERTS:", zq().localNotifications.getEnableLocalNotifications(),
                        [this](bool on) { localNotificationButtonEvent(on); }));
    addRow(
        style().newButton({.style = 2, .label = "RESTORE", .onRelease = [this] { restoreButtonEvent(); }}));
    addRow(
        style().newButton({.style = 2, .label = "CREDITS", .onRelease = [this] { creditsButtonEvent(); }}));
}

std::unique_ptr<engine::Group> ScreenSettings::newSwitchRow(const char* id, const char* label, bool on,
                                                            std::function<void(bool)> onSwitch) const
{
    auto row = std::make_unique<engine::Group>();
    // Anchored by its right edge, so captions of any length end at the same x, just left of the
    // switch.
    row->insert(anchored(style().newText({.style = 2, .label = label}), engine::ReferencePoint::centerRight),
                {-10, 0});

    auto& toggle = row->insert(style().newStateButton(
        {.states = {{true, {.style = 3, .label = "ON"}}, {false, {.style = 4, .label = "OFF"}}},
         .initialState = on,
         .position = {50, 0}}));
    toggle.setId(id);
    // Captures the switch itself, which the row owns, and not the local name, so it stays valid
    // after this function returns. Each button gets its own copy of the closure.
    const auto flip = [&toggle, onSwitch = std::move(onSwitch)](const engine::Button::Event&) {
        // The switch moves on first, so that the handler is told the new state: a tap on ON
        // reports false.
        toggle.goToNextState();
        onSwitch(toggle.isInState(true));
    };
    for (engine::Button* button : toggle.buttons())
        button->setCallbacks({.onRelease = flip});
    return row;
}

void ScreenSettings::bgmButtonEvent(bool on)
{
    // Set before the music and the click are asked for, so that both requests are made under the
    // new setting.
    zq().audio.setEnableBgm(on);
    zq().audio.playSound(kBGMMenu);
    playClick();
}

void ScreenSettings::sfxButtonEvent(bool on)
{
    zq().audio.setEnableSfx(on);
    playClick();
}

void ScreenSettings::localNotificationButtonEvent(bool on)
{
    zq().localNotifications.setEnableLocalNotifications(on);
    playClick();
    if (on)
        scheduleReminder(zq().localNotifications);
    else
        zq().localNotifications.unregisterAll();
}

void ScreenSettings::restoreButtonEvent()
{
    zq().shop.restore();
}

void ScreenSettings::creditsButtonEvent()
{
    playClick();
    zq().analytics.recordEvent("ScreenCredits");
    scenes().showOverlay(creditsScreenModule);
}

void ScreenSettings::backButtonEvent()
{
    playClick();
    scenes().gotoScene(homeScreenModule, crossFade(400ms));
}

} // namespace kelvane
