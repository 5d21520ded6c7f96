/*
 * Brings the game up: it prepares the device and the fonts, defines the screens, opens the home
 * screen and then lets the save alerts speak. From then on, each start or resume of the
 * application renews the reminder.
 */
#include "game/Kelvane.h"

#include "game/Constants.h"
#include "game/Reminder.h"
#include "game/Screens/Screens.h"

namespace kelvane {

Kelvane::Kelvane(engine::Engine& engine, const engine::Services& services)
    : config{*services.settings, ZQDevices{engine.system}}, zq{engine, services, config}
{
    engine.system.setStatusBarHidden(true);
    engine.system.setIdleTimer(false);
    // The chalk hand has two forms of each capital. The R of its upper case passes for a K.
    engine.resources.substituteLetter("edo", 'R', 'r');

    defineScreens(context);
    engine.scenes.gotoScene(homeScreenModule);

    launchesAndResumes_ = engine.bus.subscribe<engine::ApplicationEvent>([this](const auto& event) {
        using enum engine::ApplicationEvent::Type;
        if (event.type == start || event.type == resume)
            refreshReminder();
    });
    // Until this call damaged saves are only collected, so it comes last.
    zq.saveAlerts.startUpIsOver();
}

void Kelvane::refreshReminder()
{
    zq.localNotifications.clearBadge();
    // Cancelling first makes the week count from the latest visit: a resume on day 3 moves the
    // reminder to day 10.
    zq.localNotifications.unregisterAll();
    scheduleReminder(zq.localNotifications);
}

engine::ProgramInfo programInfo()
{
    return {
        .title = "Kelvane",
        .id = "kelvane",
        .icon = "assets/icon.png",
        .landscapeOnly = true,
        .content = contentConfig().content,
        .launch =
            [](engine::Engine& engine, const engine::Services& services) {
                return std::make_unique<Kelvane>(engine, services);
            },
    };
}

} // namespace kelvane
