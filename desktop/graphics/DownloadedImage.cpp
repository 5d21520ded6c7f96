#include "desktop/graphics/DownloadedImage.h"

#include "desktop/graphics/Textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMostBytes = 4 << 20;
constexpr std::size_t kLongestSide = 2048;
/// Each scan of a JPEG image is a pass over all of its pixels, and may be only a few bytes long.
constexpr int kMostScans = 64;

/// Big-endian. Bytes past the end count as 0.
std::size_t numberAt(std::string_view bytes, std::size_t start, std::size_t length)
{
    std::size_t number = 0;
    for (std::size_t index = start; index < start + length; ++index)
        number = number << 8 | (index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0U);
    return number;
}

bool isModestPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv) &&
           std::max(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)) <= kLongestSide;
}

bool hasFewScansAndAnEnd(std::string_view jpeg)
{
    constexpr auto kScan = "\xFF\xDA"sv;
    int scans = 0;
    for (auto at = jpeg.find(kScan); at != std::string_view::npos; at = jpeg.find(kScan, at + 1))
        ++scans;
    // The decoder would fill the rest of an image that was cut short with grey.
    return scans <= kMostScans && jpeg.find("\xFF\xD9", jpeg.rfind(kScan)) != std::string_view::npos;
}

bool isModestJpeg(std::string_view bytes)
{
    if (!bytes.starts_with("\xFF\xD8") || !hasFewScansAndAnEnd(bytes))
        return false;
    // Each segment has a marker and a length. Tables and notes may stand before the frame's header.
    for (std::size_t at = 2;; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::size_t marker = numberAt(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return std::max(numberAt(bytes, at + 5, 2), numberAt(bytes, at + 7, 2)) <= kLongestSide;
        if (marker != 0xFFC4 && (marker < 0xFFDB || marker > 0xFFFE))
            return false;
    }
}

class DecodedTexture final : public engine::Texture, public PixelSource {
public:
    explicit DecodedTexture(Bitmap bitmap) : bitmap_{std::move(bitmap)} {}

    [[nodiscard]] engine::Size pixelSize() const override { return bitmap_.bounds().size(); }

    [[nodiscard]] Bitmap makePixels() const override
    {
        Bitmap copy{bitmap_.width(), bitmap_.height()};
        std::ranges::transform(bitmap_.pixels(), copy.pixels().begin(), premultiplied);
        return copy;
    }

private:
    Bitmap bitmap_;
};

} // namespace

std::shared_ptr<const engine::Texture> decodeDownloadedImage(std::string_view bytes)
{
    if (bytes.size() > kMostBytes || !(isModestPng(bytes) || isModestJpeg(bytes)))
        return nullptr;
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    return surface ? std::make_shared<DecodedTexture>(Bitmap{surface}) : nullptr;
}

} // namespace desktop
