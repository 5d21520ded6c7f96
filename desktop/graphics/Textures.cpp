/*
 * Turns image files into premultiplied pixels for pictures and into coverage for masks.
 * Construction settles only the size, from a PNG's header where possible, and the file is read
 * again for its pixels on each call of `makePixels`. A mask also remembers which of its pixels are
 * open.
 */
#include "desktop/graphics/Textures.h"

#include "desktop/system/QuietStderr.h"
#include "engine/core/Error.h"

#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <string>

namespace desktop {

namespace {

using namespace std::string_view_literals;

constexpr double kLongestSide = 16384;

/// The size from the header, or nothing unless the file begins and ends as a PNG does.
std::optional<engine::Size> pngSize(const std::filesystem::path& path)
{
    // The `sv` suffix keeps the zeros inside the literal, where a plain C string would end.
    constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnding = "IEND\xae\x42\x60\x82"sv;

    std::ifstream file{path, std::ios::binary};
    // A short read leaves zeros at the end, so a file that is cut off fails the comparisons below.
    const auto next = [&](std::size_t count) {
        std::string bytes(count, '\0');
        file.read(bytes.data(), std::ssize(bytes));
        return bytes;
    };
    // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
    const auto nextNumber = [&] {
        double number = 0;
        for (const char byte : next(4))
            number = number * 256 + static_cast<unsigned char>(byte);
        return number;
    };

    if (next(kOpening.size()) != kOpening)
        return std::nullopt;
    // Braces evaluate from left to right, so the width is read before the height, as they are
    // stored.
    const engine::Size size{nextNumber(), nextNumber()};
    file.seekg(-std::ssize(kEnding), std::ios::end);
    return next(kEnding.size()) == kEnding ? std::optional{size} : std::nullopt;
}

} // namespace

ImageFile::ImageFile(std::filesystem::path path) : path_{std::move(path)}
{
    // Damage between a PNG's two ends goes unnoticed here and shows up in `decode`. Other files
    // are decoded in full just to be measured.
    if (const auto declared = pngSize(path_)) {
        size_ = *declared;
    } else {
        const QuietStderr quiet;
        size_ = Bitmap::load(path_).bounds().size();
    }
    if (std::min(size_.width, size_.height) < 1 || std::max(size_.width, size_.height) > kLongestSide) {
        throw engine::Error{fmt::format("Cannot load the image {}: it measures {} by {}", path_.string(),
                                        size_.width, size_.height)};
    }
}

Bitmap ImageFile::decode() const
{
    try {
        // The file may have been replaced since it was measured. Pixels of another size would
        // contradict `size()`, so they give way to a blank bitmap too.
        if (auto bitmap = Bitmap::load(path_); bitmap.bounds().size() == size_)
            return bitmap;
    } catch (const engine::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return {static_cast<int>(size_.width), static_cast<int>(size_.height)};
}

Bitmap ImageTexture::makePixels() const
{
    auto bitmap = file_.decode();
    for (auto& pixel : bitmap.pixels()) {
        // Colour left in a fully transparent pixel would otherwise be added to what lies beneath.
        // Opaque pixels are the same either way.
        if (pixel.alpha == 0)
            pixel = engine::kTransparent;
        else if (pixel.alpha != 255)
            pixel = premultiplied(pixel);
    }
    return bitmap;
}

bool ImageMask::isOpenAt(int x, int y) const
{
    // The bitmap is dropped; the call is made for `open_`, which it fills.
    if (open_.empty())
        std::ignore = makePixels();
    return open_.at(static_cast<std::size_t>(y * file_.size().width + x));
}

Bitmap ImageMask::makePixels() const
{
    auto bitmap = file_.decode();
    open_.resize(bitmap.pixels().size());
    auto open = open_.begin();
    for (auto& pixel : bitmap.pixels()) {
        // White at alpha 128 gives 255 * 128 / 255 = 128 and is just open; at alpha 127 it is
        // closed.
        const int brightness = (pixel.red + pixel.green + pixel.blue) / 3;
        const auto coverage = static_cast<std::uint8_t>(brightness * pixel.alpha / 255);
        pixel = {coverage, coverage, coverage, coverage};
        *open++ = coverage >= 128;
    }
    return bitmap;
}

} // namespace desktop
