#pragma once

#include "desktop/Handle.h"
#include "desktop/graphics/Bitmap.h"
#include "desktop/graphics/SdlCanvas.h"

#include <SDL_render.h>

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

/// A window that shows an engine's picture. The picture keeps the size that the window had at the
/// launch: in a window of another size it is scaled to fit, between black bars.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    struct Options {
        std::string title;
        engine::Size size; ///< The display's own is used in full screen.
        Mode mode = Mode::windowed;
    };

    /// Having no display or no OpenGL is an `Error`.
    explicit Window(const Options& options);

    void setIcon(const std::filesystem::path& image);

    /// The size of the picture.
    [[nodiscard]] engine::Size screenPixels() const { return screenPixels_; }
    /// The window's size now, in the units of mouse events.
    [[nodiscard]] engine::Size size() const;
    /// The pixel of the picture that shows at a place in the window.
    [[nodiscard]] engine::Point toScreenPixel(engine::Point place) const;

    /// Makes pictures ready ahead of their first drawing.
    void prepare(const std::vector<const engine::Texture*>& pictures) { canvas_.prepare(pictures); }
    void draw(engine::Engine& engine);
    /// What was drawn and is not yet presented.
    [[nodiscard]] Bitmap readPixels() const;
    /// Does not wait for the monitor, so that input is never kept waiting either.
    void present();

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    [[nodiscard]] engine::Size outputSize() const;
    [[nodiscard]] engine::Transform fitInto(engine::Size room) const;

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SdlCanvas canvas_;
    engine::Size screenPixels_;
};

} // namespace desktop
