/*
 * Shows a box with two choices over the paused fight and reports the one taken as a notification,
 * after which the overlay closes itself.
 */
#include "game/Screens/ScreenPause/ScreenPause.h"

#include "game/Notifications.h"

namespace kelvane {

ScreenPause::ScreenPause(const GameContext& context) : MenuScreen{context}
{
    zq().audio.loadSoundGroup(kGeneralSoundGroup);

    addBackdrop(2);
    addHeader("GAME PAUSED");
    // The buttons are placed relative to the box, whose middle is 20 below the screen's. RESUME
    // thus sits 20 above the screen's centre and EXIT 60 below it.
    auto& box = insert(style().newBox(
        {.style = 1, .position = {screen().centerX, screen().centerY + 20}, .width = 300, .height = 250}));
    box.insert(style().newButton({.id = "btResume",
                                  .style = 2,
                                  .label = "RESUME",
                                  .onRelease = [this] { resumeButtonEvent(); },
                                  .position = {0, -40}}));
    box.insert(style().newButton({.id = "btBack",
                                  .style = 2,
                                  .label = "EXIT",
                                  .onRelease = [this] { exitButtonEvent(); },
                                  .position = {0, 40}}));
}

void ScreenPause::resumeButtonEvent()
{
    playClick();
    // The fight is told before the overlay begins to close, and exitButtonEvent keeps the same
    // order.
    zq().notification.notify(ResumeNotification{});
    close();
}

void ScreenPause::exitButtonEvent()
{
    playClick();
    zq().notification.notify(ExitGameNotification{});
    close(crossFade(500ms));
}

} // namespace kelvane
