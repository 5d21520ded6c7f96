/*
 * Feeds hand-made SDL events to the desktop input and checks what reaches the engine: touches,
 * back keys, suspension and exit. The fixture joins a harness, an offscreen window and the input,
 * and writes each touch down as a line of text. The window is 960 by 640 for content of 480 by
 * 320, so mouse positions halve until a test resizes it.
 */
#include "desktop/Input.h"

#include "desktop/graphics/Window.h"
#include "tests/support/Harness.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        // SDL_Event is a union whose members all begin with the type, so setting it inside
        // `button` also sets the type of the whole event.
        input.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void moveMouse(int x, int y, Uint32 buttons)
    {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}});
    }
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
    {
        input.handle({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }
    bool suspendedAfter(SDL_WindowEventID change)
    {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
        return app.engine().isSuspended();
    }

    // The order of these members matters: the window and the input are built on what stands above
    // them, and the subscription goes before the list it writes to.
    Harness app;
    desktop::Window window{{.size = {960, 640}, .mode = desktop::Window::Mode::offscreen}};
    desktop::Input input{app.engine(), window};
    std::vector<std::string> touches;
    Subscription listening = app.engine().bus.subscribe<TouchEvent>([this](const TouchEvent& touch) {
        // Indexed by the phase's number, so the names must keep the order of the enumerators.
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        touches.push_back(fmt::format("{} {:.0f},{:.0f} from {:.0f}",
                                      kPhases.at(static_cast<std::size_t>(touch.phase)), touch.position.x,
                                      touch.position.y, touch.start.x));
    });
};

TEST_F(InputTest, TheLeftButtonAndEachFingerAreTouchesOfTheirOwn)
{
    // Motion without a button and the right button leave no touch.
    moveMouse(10, 10, 0);
    click(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, 100, 200);
    // Finger positions are fractions of the window: 0.5 of 480 is 240, and 0.25 of 320 is 80.
    // Finger 0 must stay apart from the mouse's touch, which is still down.
    input.handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5F, .y = 0.25F}});
    moveMouse(120, 200, SDL_BUTTON_LMASK);
    input.handle({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.75F, .y = 0.25F}});
    // A touch that began inside still ends outside, at 500 of 480.
    click(SDL_MOUSEBUTTONUP, 1000, 200);

    EXPECT_THAT(touches, ElementsAre("began 50,100 from 50", "began 240,80 from 240", "moved 60,100 from 50",
                                     "ended 360,80 from 240", "ended 500,100 from 50"));
}

TEST_F(InputTest, TouchesFollowThePictureInAResizedWindowAndMissItsBars)
{
    // The window's handle is taken from the first window event in the queue.
    SDL_Window* native = nullptr;
    for (SDL_Event event; !native && SDL_PollEvent(&event);)
        if (event.type == SDL_WINDOWEVENT)
            native = SDL_GetWindowFromID(event.window.windowID);
    ASSERT_NE(native, nullptr);
    SDL_SetWindowSize(native, 680, 320);

    // At 680 by 320 the picture keeps its scale of 1 between bars of 100. A press at 50 falls on a
    // bar, so its release at 150 ends nothing; one at 130 lands at 30.
    click(SDL_MOUSEBUTTONDOWN, 50, 100);
    click(SDL_MOUSEBUTTONUP, 150, 100);
    click(SDL_MOUSEBUTTONDOWN, 130, 100);
    EXPECT_THAT(touches, ElementsAre("began 30,100 from 30"));
}

TEST_F(InputTest, EscapeIsTheBackKeyAndDoesNotRepeat)
{
    std::vector<KeyEvent::Phase> phases;
    const auto keys =
        app.engine().bus.subscribe<KeyEvent>([&](const KeyEvent& event) { phases.push_back(event.phase); });
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(phases, ElementsAre(KeyEvent::Phase::down, KeyEvent::Phase::up));
}

TEST_F(InputTest, AnEscapeThatWasPressedInAnotherWindowDoesNotEndTheProgram)
{
    // Neither a release without a press nor a press made while suspended may count, even when its
    // repeat and release arrive after the focus is back.
    key(SDL_KEYUP, SDLK_ESCAPE);
    ASSERT_TRUE(suspendedAfter(SDL_WINDOWEVENT_FOCUS_LOST));
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_FALSE(suspendedAfter(SDL_WINDOWEVENT_FOCUS_GAINED));
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_FALSE(app.engine().hasExited());

    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(app.engine().hasExited());
}

TEST_F(InputTest, SuspendsWhileMinimisedOrAfterLosingTheFocus)
{
    EXPECT_FALSE(suspendedAfter(SDL_WINDOWEVENT_SHOWN));
    EXPECT_TRUE(suspendedAfter(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(suspendedAfter(SDL_WINDOWEVENT_RESTORED)) << "the focus need never have come";

    // Losing the focus and being minimised are tracked apart, so restoring the window does not
    // resume until the focus returns too.
    EXPECT_TRUE(suspendedAfter(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(suspendedAfter(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(suspendedAfter(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(suspendedAfter(SDL_WINDOWEVENT_FOCUS_GAINED));
}

} // namespace
} // namespace test
