#pragma once

#include "desktop/Application.h"

#include <optional>

namespace kelvane {
class Game;
}

namespace bench {

/// The real game in its real host, with fresh saves, and a good player at the controls. Whoever
/// drives the application calls `act` after each frame.
class Autopilot {
public:
    Autopilot();

    [[nodiscard]] desktop::Application& application() { return application_; }
    [[nodiscard]] engine::Engine& engine() { return application_.engine(); }
    [[nodiscard]] int laddersClimbed() const { return ladders_; }
    /// The fight on screen, or null.
    [[nodiscard]] kelvane::Game* fight();

    /// Taps or swipes, if this is the moment for it. A game that has exited or is getting nowhere is
    /// an `Error`, so that no loop around this runs for ever.
    void act();
    /// Moves the clock on by a frame, and acts.
    void playFrame();
    /// Hurries through the menus and the story.
    void goToFight();

private:
    struct Saves {
        Saves();
        Saves(const Saves&) = delete;
        Saves& operator=(const Saves&) = delete;
        ~Saves();

        std::filesystem::path folder;
    };

    void actInFight(kelvane::Game& game);
    void actInMenu();
    void stroke(engine::Point from, engine::Point travel = {});

    Saves saves_;
    desktop::Application application_;
    std::string place_; ///< The scene in which it last acted.
    int ladders_ = 0;
    engine::Milliseconds nextMenuTap_{};
    std::optional<engine::Milliseconds> swipeTime_;
    engine::Subscription watchingSignals_;
};

} // namespace bench
