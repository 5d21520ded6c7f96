#include "desktop/graphics/Window.h"

#include "desktop/system/QuietStderr.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps memory in its globals, which would look leaked once it is unloaded. Keeping
// it loaded spares us a list of suppressions, behind which leaks of our own could hide.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// GCC 12's leak checker guesses the extent of a loaded library's thread-local storage from its address,
// and crashes at exit in the rare runs where it guesses wrong. It finds our leaks without that guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace desktop {

using engine::Point;
using engine::Size;

namespace {

template <typename Made>
Made* orFail(Made* made)
{
    if (!made)
        throw engine::Error{fmt::format("Cannot open a window: {}", SDL_GetError())};
    return made;
}

Size toSize(int width, int height)
{
    return {static_cast<double>(width), static_cast<double>(height)};
}

SDL_Window* createWindow(const Window::Options& options)
{
    auto size = options.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode display;
        options.mode == Window::Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0) {
        size = toSize(display.w, display.h);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    return orFail(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
}

/// SDL's last resort is a driver that shows nothing, which would leave the player waiting in vain.
bool fellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

Window::Video::Video(Mode mode)
{
    if (mode == Mode::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Each finger and each click is to arrive once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine::Error{"Cannot open a window: no display was found"};
    }
    SDL_StopTextInput();
    // Left to the first picture, this might happen on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video_{options.mode},
      window_{createWindow(options)},
      renderer_{orFail(
          SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))},
      canvas_{*renderer_},
      screenPixels_{options.size}
{
    // A window manager may give the window another shape than was asked for, and a display may
    // stand upright. The picture is not turned for either.
    const auto output = outputSize();
    if (options.mode != Mode::fullscreen)
        screenPixels_ = options.size * (output.width / size().width);
    else if ((output.width > output.height) == (options.size.width > options.size.height))
        screenPixels_ = output;
}

void Window::setIcon(const std::filesystem::path& image)
{
    SDL_SetWindowIcon(window_.get(), &Bitmap::load(image).surface());
}

Size Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return toSize(width, height);
}

Point Window::toScreenPixel(Point place) const
{
    return fitInto(size()).inverse().value_or(engine::Transform{}).apply(place);
}

void Window::draw(engine::Engine& engine)
{
    canvas_.beginFrame(screenPixels_, fitInto(outputSize()));
    engine.draw(canvas_);
    canvas_.endFrame();
}

Bitmap Window::readPixels() const
{
    const auto [width, height] = outputSize();
    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height)};
    const auto& surface = bitmap.surface();
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, surface.format->format, surface.pixels,
                             surface.pitch) != 0)
        throw engine::Error{fmt::format("Cannot read the picture back: {}", SDL_GetError())};
    return bitmap;
}

void Window::present()
{
    SDL_RenderPresent(renderer_.get());
}

Size Window::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return toSize(width, height);
}

engine::Transform Window::fitInto(Size room) const
{
    const double scale = std::min(room.width / screenPixels_.width, room.height / screenPixels_.height);
    const auto fitted = screenPixels_ * scale;
    return {.xAxis = {scale, 0},
            .yAxis = {0, scale},
            .origin = {std::round((room.width - fitted.width) / 2),
                       std::round((room.height - fitted.height) / 2)}};
}

} // namespace desktop
