#include "desktop/graphics/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace desktop {

namespace {

/// The byte order of `engine::Color`.
constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

} // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_{surface}
{
    if (surface && (surface->format->format != kFormat || surface->pitch != surface->w * 4))
        surface_.reset(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
    if (!surface_)
        throw engine::Error{SDL_GetError()};
}

Bitmap::Bitmap(int width, int height) : Bitmap{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat)}
{
}

Bitmap Bitmap::load(const std::filesystem::path& file)
{
    auto* surface = IMG_Load(file.c_str());
    if (!surface)
        throw engine::Error{fmt::format("Cannot load the image {}: {}", file.string(), IMG_GetError())};
    return Bitmap{surface};
}

std::span<engine::Color> Bitmap::pixels() const
{
    return {static_cast<engine::Color*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

} // namespace desktop
