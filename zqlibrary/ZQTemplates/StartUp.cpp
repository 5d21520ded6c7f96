/*
 * Builds the game in a fixed order: the configuration, the library modules that refer to it, then
 * the screens and the first scene. After that it reacts to application events, and it offers the
 * host a ProgramInfo whose launch function creates the whole object.
 */
#include "StartUp.h"

#include "Constants.h"
#include "Screens.h"
#include "config.h"

namespace starter {

StartUp::StartUp(engine::Engine& engine, const engine::Services& services)
    : config{*services.settings},
      zq{engine, services, config},
      localNotifications{*services.notifications, engine.system, zq.settings,
                         config.configZQLocalNotifications}
{
    engine.system.setStatusBarHidden(true);
    engine.system.setIdleTimer(false);

    if (services.launchNotification)
        zq.push.receivedNotification(*services.launchNotification);

    defineScreens(zq);
    // The scene is chosen by name, so the screens are defined first.
    engine.scenes.gotoScene(homeScreenModule);

    applicationEvents_ = engine.bus.subscribe<engine::ApplicationEvent>(
        [this](const engine::ApplicationEvent& event) { onApplicationEvent(event); });
}

void StartUp::onApplicationEvent(const engine::ApplicationEvent& event)
{
    using enum engine::ApplicationEvent::Type;
    // Other events leave the pending reminder as it is.
    if (event.type != start && event.type != resume)
        return;

    // One reminder is pending at any time, a week after the player was last here.
    localNotifications.clearBadge();
    // Clearing first keeps reminders from piling up with every resume.
    localNotifications.unregisterAll();
    localNotifications.register_(kReminder, std::chrono::days{7});
}

bool captureBackKey(const engine::KeyEvent& event)
{
    return event.key == engine::Key::back;
}

engine::ProgramInfo programInfo()
{
    return {
        .title = "Mirrowind",
        .id = "mirrowind",
        .content = contentConfig().content,
        .launch = [](auto& engine,
                     const auto& services) { return std::make_unique<StartUp>(engine, services); },
    };
}

} // namespace starter
