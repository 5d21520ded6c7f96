/*
 * Routes key events to a screen's handler, a quit or a blocker, each held as a subscription that
 * lasts until it is reset. The title screen's two calls swap the blocker for the quit and back,
 * leaving the screen's slot alone.
 */
#include "zqlibrary/foundation/ZQBackKeyListeners.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

namespace zq {

using engine::KeyEvent;

namespace {

engine::Subscription onBackReleased(engine::EventBus& bus, std::function<void()> handler)
{
    return bus.subscribe<KeyEvent>([handler = std::move(handler)](const KeyEvent& event) {
        const bool released = event.key == engine::Key::back && event.phase == KeyEvent::Phase::up;
        // An empty handler is skipped, yet the release still returns true.
        if (released && handler)
            handler();
        return released;
    });
}

} // namespace

void ZQBackKeyListeners::addBackKeyListener(std::function<void()> handler)
{
    // Checked before the assignment, so a refused claim leaves the present holder subscribed.
    engine::require(!slot_, "Already has a back button listener, remove old one first");
    slot_ = onBackReleased(engine_.bus, std::move(handler));
}

void ZQBackKeyListeners::addBackKeyBlocker()
{
    if (!blocker_)
        blocker_ = engine_.bus.subscribe<KeyEvent>([](const KeyEvent&) { return true; });
}

void ZQBackKeyListeners::addQuitAppEvent()
{
    if (!quit_)
        quit_ = onBackReleased(engine_.bus, [this] { engine_.exit(); });
}

void ZQBackKeyListeners::addHomeBackKeyListener()
{
    removeBackKeyBlocker();
    addQuitAppEvent();
}

void ZQBackKeyListeners::removeHomeBackKeyListener()
{
    removeQuitAppEvent();
    addBackKeyBlocker();
}

} // namespace zq
