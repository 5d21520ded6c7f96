/*
 * Draws an engine once into an offscreen window and keeps a copy of the pixels, which can then be
 * looked up or written as a PNG.
 */
#include "desktop/graphics/Snapshot.h"

#include "desktop/graphics/Window.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace desktop {

Snapshot::Snapshot(engine::Engine& engine)
{
    // The window lives only as long as this constructor, hence the copy into `pixels_`.
    Window window{{.size = engine.screen.pixels(), .mode = Window::Mode::offscreen}};
    window.draw(engine);
    const auto bitmap = window.readPixels();
    width_ = bitmap.width();
    height_ = bitmap.height();
    pixels_.assign(bitmap.pixels().begin(), bitmap.pixels().end());
}

engine::Color Snapshot::at(int x, int y) const
{
    engine::require(x >= 0 && x < width_ && y >= 0 && y < height_, "That pixel is not on the screen");
    // Rows lie one after another: at a width of 100, pixel (5, 2) is entry 205.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Snapshot::save(const std::filesystem::path& png) const
{
    const Bitmap bitmap{width_, height_};
    std::ranges::copy(pixels_, bitmap.pixels().begin());
    if (IMG_SavePNG(&bitmap.surface(), png.c_str()) != 0)
        throw engine::Error{fmt::format("Cannot write {}: {}", png.string(), IMG_GetError())};
}

} // namespace desktop
