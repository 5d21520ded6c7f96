#pragma once

#include "engine/core/Geometry.h"
#include "engine/host/Graphics.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A texture or a part of one.
struct Picture {
    std::shared_ptr<const Texture> texture;
    Bounds pixels;
};

/// One image file that holds many pictures. Cheap to copy.
class ImageSheet {
public:
    ImageSheet(std::shared_ptr<const Texture> texture, std::vector<Bounds> frames);
    /// A sheet of one frame.
    explicit ImageSheet(const Picture& picture) : ImageSheet{picture.texture, {picture.pixels}} {}

    [[nodiscard]] int frameCount() const { return static_cast<int>(frames_->size()); }
    /// Frames count from 1. Any other number is an `Error`.
    [[nodiscard]] Picture frame(int number) const;

private:
    std::shared_ptr<const Texture> texture_;
    std::shared_ptr<const std::vector<Bounds>> frames_;
};

/// A window on a display object. Without a texture it is a plain rectangle.
struct Mask {
    Size size; ///< In content units.
    std::shared_ptr<const MaskTexture> texture;
};

/// A typeface that was loaded for this screen. Cheap to copy.
struct Font {
    std::shared_ptr<const Typeface> typeface;
    double density = 1; ///< Its pixels per content unit.
    std::string name;   ///< As it was asked for.
    double size = 0;    ///< Of the em square, in content units.
};

} // namespace engine
