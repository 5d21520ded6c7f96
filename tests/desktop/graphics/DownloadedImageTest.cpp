/*
 * Encodes blank bitmaps as JPEG or PNG, then checks which bytes the decoder for downloaded images
 * accepts. Whole images of up to 2048 pixels a side pass; larger, truncated, damaged or SVG input
 * must yield no texture.
 */
#include "desktop/graphics/DownloadedImage.h"
#include "desktop/graphics/Bitmap.h"
#include "tests/support/FakeHost.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

struct DownloadedImage : testing::Test {
    test::FakeFiles files;

    std::string encode(int width, int height, bool asJpeg)
    {
        const Bitmap bitmap{width, height};
        const auto path = files.pathOf({"image"});
        if (asJpeg)
            IMG_SaveJPG(&bitmap.surface(), path.c_str(), 80);
        else
            IMG_SavePNG(&bitmap.surface(), path.c_str());
        return files.get("image");
    }
};

TEST_F(DownloadedImage, IsTakenOnlyWholeAndAtAModestSize)
{
    for (const bool asJpeg : {false, true}) {
        SCOPED_TRACE(asJpeg ? "JPEG" : "PNG");
        const std::string bytes = encode(2048, 48, asJpeg);
        const auto texture = decodeDownloadedImage(bytes);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->pixelSize(), (engine::Size{2048, 48}));

        // The limit holds for either side alone, however few pixels the image has: 2049 by 1 is
        // refused.
        EXPECT_FALSE(decodeDownloadedImage(encode(2049, 1, asJpeg)));
        EXPECT_FALSE(decodeDownloadedImage(encode(1, 2049, asJpeg)));
        for (const std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{20}, bytes.size() / 2})
            EXPECT_FALSE(decodeDownloadedImage(bytes.substr(0, length))) << length;
    }
}

TEST_F(DownloadedImage, RefusesDamageInsideAndKindsWhoseCostIsUnknown)
{
    std::string damaged = encode(64, 64, false);
    // In a PNG the data follow the four letters of the chunk's type. Replacing eight bytes with
    // eight keeps the chunk's length right, so just its content is wrong.
    damaged.replace(damaged.find("IDAT") + 4, 8, "garbage!");
    EXPECT_FALSE(decodeDownloadedImage(damaged));
    // A few bytes of text that ask for 3.6 billion pixels.
    EXPECT_FALSE(decodeDownloadedImage(R"(<svg width="60000" height="60000"></svg>)"));
}

} // namespace
} // namespace desktop
