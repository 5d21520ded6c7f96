#pragma once

#include "engine/core/Subscription.h"

#include <functional>

namespace engine {
class Engine;
}

namespace zq {

/// Decides what the back key does. One screen at a time holds the slot. Apart from that, the title
/// screen swaps between quitting and a blocker, which keeps the key from closing the game.
class ZQBackKeyListeners {
public:
    explicit ZQBackKeyListeners(engine::Engine& engine) : engine_{engine} {}

    /// The handler is called when the key is released. Claiming an occupied slot is an `Error`.
    void addBackKeyListener(std::function<void()> handler);
    void removeBackKeyListener() { slot_.reset(); }

    void addBackKeyBlocker();
    void removeBackKeyBlocker() { blocker_.reset(); }

    /// Releasing the key raises the exit event, so that all is saved, and ends the program.
    void addQuitAppEvent();
    void removeQuitAppEvent() { quit_.reset(); }

    /// For the title screen, when it shows and when it hides.
    void addHomeBackKeyListener();
    void removeHomeBackKeyListener();

private:
    engine::Engine& engine_;
    engine::Subscription slot_;
    engine::Subscription blocker_;
    engine::Subscription quit_;
};

} // namespace zq
