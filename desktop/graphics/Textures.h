#pragma once

#include "desktop/graphics/Bitmap.h"
#include "engine/host/Graphics.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace desktop {

/// What a canvas needs of a texture. A texture keeps no pixels and knows no renderer: it makes its
/// pixels for each canvas that draws it for the first time.
class PixelSource : public std::enable_shared_from_this<PixelSource> {
public:
    virtual ~PixelSource() = default;

    /// They are premultiplied.
    [[nodiscard]] virtual Bitmap makePixels() const = 0;
    /// The only parts that will be drawn, if it is a sheet.
    [[nodiscard]] virtual std::span<const engine::Bounds> frames() const { return {}; }
};

/// An image file whose size is known. One that is missing, cut short or no image is an `Error`.
class ImageFile {
public:
    explicit ImageFile(std::filesystem::path path);

    [[nodiscard]] engine::Size size() const { return size_; }
    /// Blank if the file has turned out damaged or is gone, as a download may: by the time that it
    /// is drawn, nobody could catch an error.
    [[nodiscard]] Bitmap decode() const;

private:
    std::filesystem::path path_;
    engine::Size size_;
};

class ImageTexture final : public engine::Texture, public PixelSource {
public:
    ImageTexture(const std::filesystem::path& path, std::vector<engine::Bounds> frames)
        : file_{path}, frames_{std::move(frames)}
    {
    }

    [[nodiscard]] engine::Size pixelSize() const override { return file_.size(); }
    [[nodiscard]] Bitmap makePixels() const override;
    [[nodiscard]] std::span<const engine::Bounds> frames() const override { return frames_; }

private:
    ImageFile file_;
    std::vector<engine::Bounds> frames_;
};

class ImageMask final : public engine::MaskTexture, public PixelSource {
public:
    explicit ImageMask(const std::filesystem::path& path) : file_{path} {}

    [[nodiscard]] engine::Size pixelSize() const override { return file_.size(); }
    [[nodiscard]] bool isOpenAt(int x, int y) const override;
    /// Their opacity says how much shows through.
    [[nodiscard]] Bitmap makePixels() const override;

private:
    ImageFile file_;
    /// One bit for each pixel, from the first time that they are made.
    mutable std::vector<bool> open_;
};

[[nodiscard]] inline std::size_t bytesOf(const engine::Texture& texture)
{
    const auto size = texture.pixelSize();
    return static_cast<std::size_t>(size.width * size.height) * sizeof(engine::Color);
}

} // namespace desktop
