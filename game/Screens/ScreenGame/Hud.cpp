/*
 * Draws both fighters through one function, which mirrors its layout according to a Corner, and
 * then keeps the bars in step with events. A change of lives finds its bar by the address of the
 * manager that sent it. Pausing goes out as a notification, and the HUD stops its own bars when
 * that notification comes back to it.
 */
#include "game/Screens/ScreenGame/Hud.h"

#include "game/Notifications.h"
#include "game/Screens/ScreenGame/LifeBar.h"

namespace kelvane {

using engine::Point;
using engine::ReferencePoint;

/// One end of the strip. The right one is the left one mirrored.
struct Hud::Corner {
    const char* lifeBarId;
    double edge;
    double inwards; ///< 1 or -1.
    double thumbY;
    ReferencePoint nameEnd;
};

Hud::Hud(ZQ& zq, const Character& player1, const Character& player2) : zq_{zq}
{
    const auto& screen = zq.screen;
    insert(zq.style.newBorder({.style = 3}));
    insert(zq.style.newButton({.id = "pauseButton",
                               .style = 20,
                               .onRelease = [this] { pauseGame(); },
                               .position = {screen.centerX, screen.screenTop + 21}}));
    addFighter(player1, {"player1LifeBar", screen.screenRight, -1, 30, ReferencePoint::centerRight});
    addFighter(player2, {"player2LifeBar", screen.screenLeft, 1, 28, ReferencePoint::centerLeft});
    addEventListeners();
}

void Hud::addFighter(const Character& fighter, const Corner& corner)
{
    // Offsets count inwards from the fighter's edge of the screen: an x of 112 becomes screenRight
    // - 112 for the player and screenLeft + 112 for the opponent.
    const auto at = [&](double x, double y) {
        return Point{corner.edge + x * corner.inwards, zq_.screen.screenTop + y};
    };
    const auto& lives = fighter.lives();

    auto& bar = insert(newLifeBar(zq_, lives.lives(), lives.maxLives()), at(112, 13));
    bar.setId(corner.lifeBarId);
    bar.setXScale(corner.inwards);
    // The manager's address is the key that livesEventListener compares, so it must stay the same
    // for as long as the bar is in use.
    lifeBars_.push_back({&lives, bar});

    insert(zq_.style.newImage(fighter.thumb()), at(31, corner.thumbY)).setXScale(corner.inwards);

    auto& name = insert(zq_.style.newText({.style = 8, .label = fighter.name()}));
    // The name is anchored at its outer end, so a longer one grows towards the middle and not off
    // the screen. It is not flipped like the bar and the thumb, which would leave it in mirror
    // writing.
    name.setReferencePoint(corner.nameEnd);
    name.setPosition(at(60, 45));
}

void Hud::pauseGame()
{
    zq_.audio.playSound(kSFXButtonSound1);
    zq_.engine.scenes.showOverlay(pauseScreenModule, {.time = 400ms});
    // pauseHud hangs on this notification and is not called here, so the bars also stop when
    // something else sends it.
    zq_.notification.notify(PauseNotification{});
}

void Hud::pauseHud()
{
    for (const auto& lifeBar : lifeBars_)
        lifeBar.bar.pause();
}

void Hud::resumeHud()
{
    for (const auto& lifeBar : lifeBars_)
        lifeBar.bar.resume();
}

void Hud::addEventListeners()
{
    auto& bus = zq_.notification;
    // Dropping the old subscriptions first means that a second call does not make each event
    // arrive twice.
    listeners_.clear();
    listeners_.push_back(bus.register_<PauseNotification>(lifetime(), [this] { pauseHud(); }));
    listeners_.push_back(bus.register_<ResumeNotification>(lifetime(), [this] { resumeHud(); }));
    // pauseGame sends a notification of its own, and the short timer moves that out of the
    // delivery of this one.
    listeners_.push_back(bus.register_<WillBuyIAPInGame>(
        lifetime(), [this] { timers_.startTimer(1ms, [this] { pauseGame(); }); }));
    listeners_.push_back(
        zq_.engine.bus.subscribe<LivesEvent>(std::bind_front(&Hud::livesEventListener, this)));
}

void Hud::removeEventListeners()
{
    listeners_.clear();
    // A pause still waiting on the timer above would otherwise open the overlay after the
    // listeners have gone.
    timers_.stopAllTimers();
}

void Hud::livesEventListener(const LivesEvent& event)
{
    if (event.phase != LivesEvent::Phase::changed)
        return;
    for (const auto& [target, bar] : lifeBars_)
        if (target == event.target)
            bar.setValue(event.lives, true);
}

} // namespace kelvane
