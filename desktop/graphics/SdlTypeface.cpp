/*
 * Opens a font at a size in pixels, measures lines of text with it and hands out a texture for
 * each line. `rasterise` only measures: the glyphs are drawn when `makePixels` is called on the
 * texture. Each texture shares ownership of its typeface and adjusts the typeface's byte count as
 * it comes and goes.
 */
#include "desktop/graphics/SdlTypeface.h"

#include "desktop/graphics/Textures.h"
#include "engine/core/Error.h"

#include <fmt/core.h>

#include <string>

namespace desktop {

namespace {

/// SDL_ttf takes whole points only. At this resolution a point is an eighth of a pixel.
constexpr unsigned kDotsPerInch = 9;
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;

} // namespace

class SdlTypeface::Line final : public engine::Texture, public PixelSource {
public:
    Line(std::shared_ptr<const SdlTypeface> typeface, std::string_view text, engine::Size size)
        : typeface_{std::move(typeface)}, text_{text}, size_{size}
    {
        // Needs `size_` to be set already. The destructor subtracts the same product, so `size_`
        // must not change in between.
        typeface_->textureMemory_ += bytesOf(*this);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() override { typeface_->textureMemory_ -= bytesOf(*this); }

    [[nodiscard]] engine::Size pixelSize() const override { return size_; }

    [[nodiscard]] Bitmap makePixels() const override
    {
        Bitmap bitmap{TTF_RenderUTF8_Blended(typeface_->font_.get(), text_.c_str(), {255, 255, 255, 255})};
        // The text was rendered in white, with its coverage in alpha. Premultiplied white has that
        // coverage in all four channels: (255, 255, 255, 128) becomes (128, 128, 128, 128).
        for (auto& pixel : bitmap.pixels())
            pixel = {pixel.alpha, pixel.alpha, pixel.alpha, pixel.alpha};
        return bitmap;
    }

private:
    std::shared_ptr<const SdlTypeface> typeface_;
    std::string text_;
    engine::Size size_;
};

SdlTypeface::SdlTypeface(const std::filesystem::path& file, double pixelSize)
{
    // A size of 16 pixels gives 128 points, which at 9 dots per inch is 128 * 9 / 72 = 16 pixels
    // again. Sizes below one pixel count as one, so the font is never asked for at zero points.
    const auto points = static_cast<int>(std::lround(std::max(pixelSize, 1.0) * kPointsPerPixel));
    font_.reset(TTF_OpenFontDPI(file.c_str(), points, kDotsPerInch, kDotsPerInch));
    if (!font_)
        throw engine::Error{fmt::format("Cannot load the font {}: {}", file.string(), TTF_GetError())};
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

double SdlTypeface::lineHeight() const
{
    return std::max(TTF_FontHeight(font_.get()), TTF_FontLineSkip(font_.get()));
}

double SdlTypeface::width(std::string_view line) const
{
    return measure(line).width;
}

std::shared_ptr<const engine::Texture> SdlTypeface::rasterise(std::string_view line) const
{
    const auto size = measure(line);
    // Nothing would show, so callers must expect null for an empty line or one of spaces, though
    // `width` still counts the spaces.
    if (size.width == 0 || line.find_first_not_of(' ') == std::string_view::npos)
        return nullptr;
    // `shared_from_this` throws unless a `shared_ptr` owns the typeface.
    return std::make_shared<Line>(shared_from_this(), line, size);
}

engine::Size SdlTypeface::measure(std::string_view line) const
{
    int width = 0;
    int height = 0;
    // The copy adds the terminating null that a `string_view` need not have.
    TTF_SizeUTF8(font_.get(), std::string{line}.c_str(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace desktop
