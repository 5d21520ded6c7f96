/*
 * Draws small scenes and compares single pixels with colours worked out by hand. The pictures are
 * striped PNG files written by the tests, so the expected colour at a spot follows from geometry
 * alone. A test puts objects on the stage, and expectPicture draws the engine's scene into a
 * snapshot and looks up the spots. The later tests turn to the files behind the pictures: when
 * they are read, shared, found changed or reported as unusable.
 */
#include "desktop/graphics/Bitmap.h"
#include "desktop/graphics/SdlGraphics.h"
#include "desktop/graphics/Snapshot.h"
#include "desktop/graphics/Window.h"
#include "engine/core/Error.h"
#include "engine/display/Shapes.h"
#include "tests/support/Harness.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Spot {
    int x;
    int y;
    Color color;
};

/// One pixel is one content unit.
class RenderingTest : public testing::Test {
protected:
    /// Upright stripes, each 20 by 20 pixels.
    fs::path stripes(const std::vector<Color>& colors, const std::string& name = "stripes.png")
    {
        const desktop::Bitmap bitmap{20 * static_cast<int>(colors.size()), 20};
        // Pixels run row by row, and the width is a multiple of the whole pattern. With two
        // colours, pixel 25 has index 1, and pixel 45, in the second row, is back at index 0.
        for (std::size_t index = 0; auto& pixel : bitmap.pixels())
            pixel = colors[index++ / 20 % colors.size()];
        // A second call under the same name overwrites the file, so pictures that are needed side
        // by side get names of their own.
        const auto path = folder.path() / name;
        IMG_SavePNG(&bitmap.surface(), path.c_str());
        return path;
    }

    Image& addImage(Group& parent, const fs::path& file, Size size, Point position = {})
    {
        const auto texture = graphics.loadTexture(file);
        return parent.insert(
            std::make_unique<Image>(Picture{texture, Bounds::at({}, texture->pixelSize())}, size), position);
    }

    /// At (200, 100), filled far and wide with a colour.
    Group& addField(Color color)
    {
        // The rectangle is centred on the group and reaches from -300 to 700 across, past the
        // edges of the 480 by 320 screen. What limits the colour in a test is therefore the mask
        // alone.
        auto& group = stage.insert(std::make_unique<Group>(), {200, 100});
        group.add<Rect>(Size{1000, 1000}, color);
        return group;
    }

    void expectPicture(const std::vector<Spot>& spots)
    {
        const desktop::Snapshot snapshot{app.engine()};
        for (const auto& [x, y, color] : spots) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            const auto drawn = snapshot.at(x, y);
            // Blending and filtering may round, so a difference of 3 in each channel is accepted.
            EXPECT_NEAR(drawn.red, color.red, 3);
            EXPECT_NEAR(drawn.green, color.green, 3);
            EXPECT_NEAR(drawn.blue, color.blue, 3);
        }
    }

    TemporaryFolder folder;
    desktop::SdlGraphics graphics;
    Harness app{{.screen = {480, 320}}};
    // Refers into app and so has to be declared after it.
    Group& stage = app.engine().foreground;
};

TEST_F(RenderingTest, AMaskLetsThroughBrightnessTimesOpacityAndNothingOutside)
{
    const auto mask = graphics.loadMask(stripes({kWhite, kBlack, {128, 128, 128}, {255, 255, 255, 64}}));
    addField(kBlue);
    auto& masked = addField(kRed);
    masked.setMask(Mask{{80, 20}, mask});
    masked.setMaskX(40);

    // The mask is centred on x 240 and covers 200 to 280 across and 90 to 110 down, 20 pixels to a
    // stripe. Grey 128 lets half of the red through, and white at an opacity of 64 a quarter; blue
    // fills the rest.
    expectPicture({{200, 90, kRed},
                   {210, 109, kRed},
                   {230, 100, kBlue},
                   {250, 100, {128, 0, 127}},
                   {270, 100, {64, 0, 191}},
                   {199, 100, kBlue},
                   {210, 89, kBlue},
                   {210, 110, kBlue}});
    // These are positions in the mask's image: 59 is in the grey stripe and counts as open, 60 is
    // in the faint white one and does not.
    EXPECT_TRUE(mask->isOpenAt(59, 19));
    EXPECT_FALSE(mask->isOpenAt(60, 19));
}

TEST_F(RenderingTest, AClosedMaskLeaksNothingWhereItsEdgeHalvesAPixel)
{
    auto& masked = addField(kRed);
    masked.setMask(Mask{{21, 21}, graphics.loadMask(stripes({kBlack}))});
    // A side of 21 around (200, 100) spans 189.5 to 210.5, so the pixels at 189 and 210 are half
    // covered. Red there would mean that the uncovered half was drawn unmasked.
    expectPicture({{189, 100, kBlack}, {210, 100, kBlack}, {200, 89, kBlack}, {200, 110, kBlack}});
}

TEST_F(RenderingTest, MasksNestAndTurnWithTheirObject)
{
    // The outer one is open on the left, the inner one at the top, and a plain one cuts both.
    const Mask half{{80, 80}, graphics.loadMask(stripes({kWhite, kBlack}))};
    auto& outer = addField(kGreen);
    outer.setMask(half);
    auto& window = outer.add<Group>();
    window.setMask(Mask{{60, 200}});
    auto& inner = window.add<Rect>(Size{300, 300}, kRed);
    inner.setMask(half);
    inner.setRotation(90);
    // Drawn after the two inner masks have ended, and so shows that the outer one is in force
    // again. It covers 160 to 165 across, left of the window's edge at 170.
    outer.add<Rect>(Bounds{-40, -40, -35, -35}, kBlue);

    // The outer mask is open from 160 to 200 across and 60 to 140 down. At (169, 80) the window's
    // mask has cut the red away and the green remains; at (180, 120) the inner mask, turned by 90
    // degrees, is closed in its lower half.
    expectPicture({{180, 80, kRed},
                   {170, 80, kRed},
                   {169, 80, kGreen},
                   {180, 120, kGreen},
                   {220, 80, kBlack},
                   {180, 55, kBlack},
                   {162, 62, kBlue}});
}

TEST_F(RenderingTest, ATurnedMaskCutsItsCornersEvenPartlyOffTheScreen)
{
    // The empty second entry repeats the test with a plain mask that has no image.
    for (const auto& texture : {graphics.loadMask(stripes({kWhite})), {}}) {
        stage.removeChildren();
        auto& masked = addField(kRed);
        masked.setPosition({20, 20});
        masked.setMask(Mask{{100, 100}, texture});
        masked.setMaskRotation(45);
        // Turned by 45 degrees, the square reaches about 70.7 from (20, 20), measured as the sum
        // of both distances. (85, 20) is 65 away and inside. (65, 65) is 90 away and outside,
        // though the unturned square would hold it.
        expectPicture({{0, 0, kRed}, {85, 20, kRed}, {20, 85, kRed}, {65, 65, kBlack}});
    }
}

TEST_F(RenderingTest, AGroupMirrorsAndThenTurnsItsChildren)
{
    auto& group = stage.insert(std::make_unique<Group>(), {200, 100});
    addImage(group, stripes({kRed, kGreen}), {40, 20}, {30, 10});
    group.setXScale(-1);
    group.setRotation(90);
    // The red half lies 10 to 30 to the right of the group. Mirrored it is as far to the left, and
    // the quarter turn then takes it 10 to 30 above, to y 70 to 90. Without the mirroring it would
    // appear at (190, 120).
    expectPicture({{190, 80, kRed}, {190, 60, kGreen}, {210, 80, kBlack}, {190, 120, kBlack}});
}

TEST_F(RenderingTest, AlphaIsInheritedOrFadesAGroupAsAWhole)
{
    auto& outer = stage.add<Group>();
    auto& inner = outer.add<Group>();
    inner.add<Rect>(Bounds{0, 0, 40, 40}, kRed);
    addImage(inner, stripes({kGreen}), {40, 40}, {40, 20});
    outer.setAlpha(0.5);
    inner.setAlpha(0.5);
    // Half of a half leaves a quarter, so red becomes 64. Where the green overlaps, it hides
    // another quarter of that, leaving 48 red beside 64 green.
    expectPicture({{10, 20, {64, 0, 0}}, {30, 20, {48, 64, 0}}});

    outer.setAlpha(1);
    inner.setFadesAsWhole(true);
    // The group is put together at full strength first, so its green hides the red completely, and
    // the result is faded once by half.
    expectPicture({{10, 20, {128, 0, 0}}, {30, 20, {0, 128, 0}}});
}

TEST_F(RenderingTest, StretchedEdgesAreSmoothAndHaveNoDarkFringe)
{
    addField(kWhite);
    addImage(stage, stripes({kRed, kTransparent}), {1280, 100}, {200.5, 100});
    // Each source pixel is 32 wide, and the colours meet at 200.5, the centre of pixel 200, where
    // half red lies over white. Red must stay at 255 there; a lower value would be the dark
    // fringe.
    expectPicture({{170, 100, kRed}, {200, 100, {255, 128, 128}}, {230, 100, kWhite}});
}

TEST_F(RenderingTest, OneTextureIsSharpOnWholePixelsAndSmoothElsewhereInTheSameFrame)
{
    const auto file = stripes({kRed, kGreen});
    addImage(stage, file, {80, 20}, {200, 50});
    addImage(stage, file, {40, 20}, {200, 100}).setXScale(-1);
    addImage(stage, stripes({kBlue}, "other.png"), {20, 20}, {200, 150});
    addImage(stage, file, {80, 20}, {200, 200});
    // Doubled in width, pixel 200 samples a quarter of red and three quarters of green. The
    // mirrored copy fits whole pixels and must stay sharp, although it shares its texture with the
    // smooth ones before and after it.
    expectPicture({{200, 50, {64, 191, 0}},
                   {199, 100, kGreen},
                   {200, 100, kRed},
                   {200, 150, kBlue},
                   {200, 200, {64, 191, 0}}});
}

TEST_F(RenderingTest, ASheetsFramesLookTheSameWithoutTheirTransparentMargins)
{
    const auto file = stripes({kTransparent, kRed, kGreen, kTransparent, kTransparent, kTransparent, kRed});
    // With margins, blank, cut through the colour, and at the edge of the image.
    const std::vector<Bounds> frames{{0, 0, 80, 20}, {82, 2, 110, 18}, {25, 4, 40, 16}, {110, 0, 140, 20}};
    const auto drawWith = [&](const std::shared_ptr<const Texture>& texture) {
        stage.removeChildren();
        addField(kBlue);
        for (double y = 40; const auto& frame : frames) {
            const auto addAt = [&](double x) -> Image& {
                return stage.insert(std::make_unique<Image>(Picture{texture, frame}, frame.size()), {x, y});
            };
            addAt(60);
            addAt(160).setXScale(-1);
            // An odd position and scale force smooth sampling, which reads across the edges where
            // the margins were trimmed.
            addAt(330.3).setXScale(2.7);
            y += 60;
        }
        return desktop::Snapshot{app.engine()};
    };

    const auto whole = drawWith(graphics.loadTexture(file));
    const auto trimmed = drawWith(graphics.loadSheet(file, frames));
    // Two empty pictures would be equal as well, so this makes sure that something was drawn. The
    // first frame starts at x 20, which puts 50 in its red stripe.
    EXPECT_EQ(trimmed.at(50, 40), kRed);
    int difference = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x)
            difference = std::max({difference, std::abs(whole.at(x, y).red - trimmed.at(x, y).red),
                                   std::abs(whole.at(x, y).blue - trimmed.at(x, y).blue)});
    EXPECT_LE(difference, 3);
}

TEST_F(RenderingTest, APictureThatIsHeldIsReadBeforeItIsFirstDrawn)
{
    const auto file = stripes({kRed});
    auto& image = addImage(stage, file, {20, 20}, {200, 100});
    image.setVisible(false);
    desktop::Window window{{.size = {480, 320}, .mode = desktop::Window::Mode::offscreen}};
    // Reads the pixels while the file still exists, even though the image is hidden. Without this
    // step the picture would be blank, as in the test of a picture that vanishes.
    window.prepare(graphics.picturesInUse());

    fs::remove(file);
    image.setVisible(true);
    window.draw(app.engine());
    EXPECT_EQ(window.readPixels().pixels()[100 * 480 + 200], kRed);
}

TEST_F(RenderingTest, TextIsTintedAndStaysInsideItsBounds)
{
    addField(kBlue);
    const auto& text =
        stage.insert(std::make_unique<Text>("I", app.engine().resources.font(kSystemFontBold, 100),
                                            TextOptions{.color = kRed}),
                     {200, 100});
    // About 28 wide around x 200, the text spans 186 to 214. The spots at 188 and 212 lie inside
    // these bounds but beside the letter's stroke, so the ground must show through.
    EXPECT_NEAR(text.width(), 28, 2);
    expectPicture({{200, 100, kRed}, {188, 100, kBlue}, {212, 100, kBlue}, {200, 150, kBlue}});
}

TEST_F(RenderingTest, AFileIsSharedUntilItIsReplaced)
{
    const auto file = stripes({kRed});
    auto texture = graphics.loadTexture(file);
    EXPECT_EQ(graphics.loadTexture(file), texture);
    EXPECT_EQ(graphics.textureMemory(), 20U * 20 * 4);
    // This was the last owner, so the memory falls to zero: the graphics object does not keep a
    // texture alive by itself.
    texture.reset();
    EXPECT_EQ(graphics.textureMemory(), 0U);

    const auto written = fs::last_write_time(file);
    // Rewrites the same file with a wider picture. Two writes so close together could carry the
    // same time, so the second is dated a second later.
    fs::last_write_time(stripes({kRed, kGreen}), written + 1s);
    EXPECT_EQ(graphics.loadTexture(file)->pixelSize(), (Size{40, 20}));
}

TEST_F(RenderingTest, UnusableFilesAreErrorsThatNameThem)
{
    const auto cut = stripes({kRed, kGreen}, "cut.png");
    // The closing chunk of a PNG takes 12 bytes, so cutting 40 also damages what comes before it.
    fs::resize_file(cut, fs::file_size(cut) - 40);
    for (const auto& file : {cut, folder.path() / "missing.png"}) {
        const auto namesIt = testing::ThrowsMessage<Error>(testing::HasSubstr(file));
        EXPECT_THAT([&] { std::ignore = graphics.loadTexture(file); }, namesIt);
        EXPECT_THAT([&] { std::ignore = graphics.loadTypeface(file, 12); }, namesIt);
    }
}

TEST_F(RenderingTest, APictureThatVanishesBeforeItIsDrawnIsBlank)
{
    addField(kBlue);
    const auto file = stripes({kRed});
    addImage(stage, file, {20, 20}, {200, 100});
    // Loading has succeeded by now, and the pixels are first needed in the draw below. A file
    // missing then leaves the field visible and must not end the frame with an error.
    fs::remove(file);
    expectPicture({{200, 100, kBlue}});
}

} // namespace
} // namespace test
