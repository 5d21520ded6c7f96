/*
 * Keeps an image as an SDL surface of RGBA pixels with no gaps between its rows, and examines
 * rectangular parts of it. The constructors lead to a single one that converts a surface of
 * another layout, which is what lets `pixels` show the image as one span and `row` find a line by
 * arithmetic. Parts must lie within the image, because nothing here clips them.
 */
#include "desktop/graphics/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

namespace desktop {

using engine::Bounds;

namespace {

/// The byte order of `engine::Color`.
constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

} // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_{surface}
{
    // Ten pixels must take exactly 40 bytes, since padding would shift each later row. The
    // conversion is finished before `reset` lets go of the original, and if it fails the null
    // result is caught below.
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

Bounds Bitmap::bounds() const
{
    return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

std::span<engine::Color> Bitmap::row(const Bounds& part, int y) const
{
    // In an image 100 wide, row 2 of a part from 10 to 30 starts at pixel 210 and has 20 pixels.
    return pixels().subspan(static_cast<std::size_t>(y * width() + part.left),
                            static_cast<std::size_t>(part.width()));
}

bool Bitmap::isOpaque(const Bounds& part) const
{
    // A part without rows counts as opaque.
    for (auto y = static_cast<int>(part.top); y < part.bottom; ++y)
        if (std::ranges::any_of(row(part, y), [](engine::Color pixel) { return pixel.alpha != 255; }))
            return false;
    return true;
}

std::optional<Bounds> Bitmap::visiblePart(const Bounds& part) const
{
    const auto shows = [](engine::Color pixel) { return pixel.alpha != 0; };
    std::optional<Bounds> visible;
    for (auto y = static_cast<int>(part.top); !part.isEmpty() && y < part.bottom; ++y) {
        const auto line = row(part, y);
        const auto before = std::ranges::find_if(line, shows) - line.begin();
        if (before == std::ssize(line))
            continue;
        // The row has a visible pixel by now, so this search finds one. In a part from 0 to 8 with
        // pixels 3 to 5 visible, `before` is 3 and `after` is 2, so the run goes from 3 to 6.
        const auto after = std::find_if(line.rbegin(), line.rend(), shows) - line.rbegin();
        const Bounds run{part.left + static_cast<double>(before), static_cast<double>(y),
                         part.right - static_cast<double>(after), y + 1.0};
        // The first run is united with itself. If no row shows anything, the result stays empty.
        visible = visible.value_or(run).united(run);
    }
    return visible;
}

} // namespace desktop
