#include "desktop/Input.h"

#include "desktop/graphics/Window.h"
#include "engine/Engine.h"

#include <utility>

namespace desktop {

namespace {

using Phase = engine::TouchEvent::Phase;

/// Real fingers count from 0.
constexpr engine::TouchId kMouse = -1;

/// SDL misses the release of a button that was held when the focus went. Taking the button to be down
/// still, it then reports only the release of the next click.
bool leftButtonIsStuck()
{
    const Uint32 believed = SDL_GetMouseState(nullptr, nullptr);
    const Uint32 actual = SDL_GetGlobalMouseState(nullptr, nullptr);
    return (believed & ~actual & SDL_BUTTON_LMASK) != 0;
}

} // namespace

void Input::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            leftButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(Phase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        finger(Phase::began, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        finger(Phase::moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        finger(Phase::ended, event.tfinger);
        break;
    case SDL_KEYDOWN:
        key(engine::KeyEvent::Phase::down, event.key);
        break;
    case SDL_KEYUP:
        key(engine::KeyEvent::Phase::up, event.key);
        break;
    case SDL_WINDOWEVENT:
        windowChanged(event.window);
        break;
    case SDL_QUIT:
        engine_.exit();
        break;
    default:
        break;
    }
}

void Input::leftButton(const SDL_MouseButtonEvent& event)
{
    const bool missedPress = std::exchange(buttonIsStuck_, false);
    if (event.type == SDL_MOUSEBUTTONDOWN || missedPress)
        mouse(Phase::began, event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONUP)
        mouse(Phase::ended, event.x, event.y);
}

void Input::mouse(Phase phase, int x, int y)
{
    touch(phase, kMouse, {static_cast<double>(x), static_cast<double>(y)});
}

void Input::finger(Phase phase, const SDL_TouchFingerEvent& event)
{
    const auto [width, height] = window_.size();
    touch(phase, event.fingerId, {event.x * width, event.y * height});
}

void Input::touch(Phase phase, engine::TouchId id, engine::Point place)
{
    const auto position = engine_.screen.toContent(window_.toScreenPixel(place));
    // The black bars hide whatever waits beside the screen, so a touch cannot begin there.
    if (phase != Phase::began || engine_.screen.visible().contains(position))
        engine_.touch(phase, id, position);
}

void Input::key(engine::KeyEvent::Phase phase, const SDL_KeyboardEvent& event)
{
    if (event.keysym.sym != SDLK_ESCAPE || event.repeat)
        return;
    // The focus may come with Escape held, as when it has just closed another window. That release is
    // not meant for the program, which it could end.
    const bool pressed = phase == engine::KeyEvent::Phase::down && !engine_.isSuspended();
    const bool wasPressed = std::exchange(backIsDown_, pressed);
    if (pressed || wasPressed)
        engine_.key({engine::Key::back, phase});
}

void Input::windowChanged(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        lostFocus_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        lostFocus_ = minimised_ = false;
        buttonIsStuck_ = leftButtonIsStuck();
        break;
    default:
        return;
    }
    if (minimised_ || lostFocus_)
        engine_.suspend();
    else
        engine_.resume();
}

} // namespace desktop
