#pragma once

#include "desktop/Handle.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <SDL_surface.h>

#include <filesystem>
#include <optional>
#include <span>

namespace desktop {

/// Pixels in main memory, row after row.
class Bitmap {
public:
    /// Takes over a surface of any format. Null is an `Error` with SDL's last message.
    explicit Bitmap(SDL_Surface* surface);
    /// A transparent one.
    Bitmap(int width, int height);
    /// A file that cannot be decoded is an `Error` that names it.
    [[nodiscard]] static Bitmap load(const std::filesystem::path& file);

    [[nodiscard]] int width() const { return surface_->w; }
    [[nodiscard]] int height() const { return surface_->h; }
    [[nodiscard]] std::span<engine::Color> pixels() const;
    [[nodiscard]] SDL_Surface& surface() const { return *surface_; }
    [[nodiscard]] engine::Bounds bounds() const;

    // A part lies inside the bounds.

    [[nodiscard]] std::span<engine::Color> row(const engine::Bounds& part, int y) const;
    [[nodiscard]] bool isOpaque(const engine::Bounds& part) const;
    /// The smallest rectangle around all of the part that is not transparent, if there is any.
    [[nodiscard]] std::optional<engine::Bounds> visiblePart(const engine::Bounds& part) const;

private:
    Handle<SDL_Surface, SDL_FreeSurface> surface_;
};

/// The colour scaled by its own opacity. In this form transparent pixels have no colour that smooth
/// filtering could smear into their neighbours, and layers blend as their contents would have.
[[nodiscard]] constexpr engine::Color premultiplied(engine::Color color)
{
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * color.alpha + 127) / 255);
    };
    return {scale(color.red), scale(color.green), scale(color.blue), color.alpha};
}

} // namespace desktop
