#pragma once

#include "engine/core/Events.h"

#include <SDL_events.h>

namespace engine {
class Engine;
}

namespace desktop {

class Window;

/// Tells the engine what the player does with the window. The left mouse button is a finger and
/// Escape is the back key; while the window is minimised or has lost the focus, the engine is
/// suspended.
class Input {
public:
    Input(engine::Engine& engine, const Window& window) : engine_{engine}, window_{window} {}

    void handle(const SDL_Event& event);

private:
    void leftButton(const SDL_MouseButtonEvent& event);
    void mouse(engine::TouchEvent::Phase phase, int x, int y);
    void finger(engine::TouchEvent::Phase phase, const SDL_TouchFingerEvent& event);
    void touch(engine::TouchEvent::Phase phase, engine::TouchId id, engine::Point place);
    void key(engine::KeyEvent::Phase phase, const SDL_KeyboardEvent& event);
    void windowChanged(const SDL_WindowEvent& event);

    engine::Engine& engine_;
    const Window& window_;
    bool buttonIsStuck_ = false;
    bool backIsDown_ = false;
    bool minimised_ = false;
    /// Not the same as lacking it: without a window manager the focus may never come.
    bool lostFocus_ = false;
};

} // namespace desktop
