#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels that a `Canvas` can draw.
class Texture {
public:
    virtual ~Texture() = default;

    [[nodiscard]] virtual Size pixelSize() const = 0;
};

/// A texture whose brightness times opacity says how much shows through it.
class MaskTexture : public Texture {
public:
    /// Whether at least half shows through at this pixel, which lies inside the texture.
    [[nodiscard]] virtual bool isOpenAt(int x, int y) const = 0;
};

/// One font at one size. It measures in pixels, and its lines are UTF-8 without line breaks.
class Typeface {
public:
    virtual ~Typeface() = default;

    [[nodiscard]] virtual double lineHeight() const = 0;
    [[nodiscard]] virtual double width(std::string_view line) const = 0;
    /// White letters on a transparent ground, from the line's top left. Null if nothing would show.
    [[nodiscard]] virtual std::shared_ptr<const Texture> rasterise(std::string_view line) const = 0;
};

/// Turns files into things to draw, and shares what it has loaded already. None of it needs a
/// window. A file that cannot be used is an `Error` that names it.
class Graphics {
public:
    virtual ~Graphics() = default;

    [[nodiscard]] virtual std::shared_ptr<const Texture> loadTexture(const std::filesystem::path& file) = 0;
    /// A texture of which only these frames will be drawn, so that nothing else need be kept.
    [[nodiscard]] virtual std::shared_ptr<const Texture> loadSheet(const std::filesystem::path& file,
                                                                   const std::vector<Bounds>& frames) = 0;
    [[nodiscard]] virtual std::shared_ptr<const MaskTexture> loadMask(const std::filesystem::path& file) = 0;
    /// For an image from outside, which is decoded at once. Null when it is damaged, of an unusual
    /// kind, or so large that it would hold the program up.
    [[nodiscard]] virtual std::shared_ptr<const Texture> decodeTexture(std::string_view bytes) = 0;
    /// `pixelSize` is the size of the em square.
    [[nodiscard]] virtual std::shared_ptr<const Typeface> loadTypeface(const std::filesystem::path& file,
                                                                       double pixelSize) = 0;
    /// The bytes that the textures in use take up.
    [[nodiscard]] virtual std::size_t textureMemory() const = 0;
};

/// A corner of a triangle: a place on the screen in pixels, a tint (not premultiplied), and a
/// place on the texture from 0 to 1.
struct Vertex {
    float x = 0;
    float y = 0;
    Color color;
    float u = 0;
    float v = 0;
};

/// Where one frame is drawn, back to front, in pixels of the screen as it was at launch.
class Canvas {
public:
    /// Outside its corners (top left, then clockwise) nothing shows. Without a texture all of the
    /// inside does.
    struct Stencil {
        std::array<Vertex, 4> corners;
        const MaskTexture* texture = nullptr;
    };

    /// What is drawn in a layer reaches the picture below as a whole, cut and faded.
    struct Layer {
        Bounds area; ///< Nothing outside it is kept. It lies on the screen and in the enclosing layer.
        double alpha = 1;
        std::optional<Stencil> stencil;
    };

    virtual ~Canvas() = default;

    /// Every three indices make a triangle, which is filled with the tints of its corners.
    virtual void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    /// Draws some of a texture's pixels where `toScreen` puts them.
    virtual void drawPicture(const Texture& texture, const Bounds& pixels, const Transform& toScreen,
                             Color tint) = 0;
    /// Layers nest, and each is ended with the description that it was begun with.
    virtual void beginLayer(const Layer& layer) = 0;
    virtual void endLayer(const Layer& layer) = 0;
};

} // namespace engine
