#include "zqlibrary/foundation/ZQUtil.h"

#include "engine/core/Error.h"
#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using engine::Bounds;
using engine::Point;
using engine::Size;
using testing::ElementsAre;

constexpr char kImage[] = "assets/ScreenGame/Game-sheet.png";
constexpr char kSheet[] = "assets.ScreenGame.Game-sheet";

TEST(ZQScreenDimensions, CoverTheMarginsInBothOrientations)
{
    const struct {
        Size pixels;
        Point center;
        Bounds visible;
    } cases[] = {
        {{320, 480}, {160, 240}, {0, 0, 320, 480}},
        {{640, 1136}, {160, 240}, {0, -44, 320, 524}},
        {{768, 1024}, {160, 240}, {-20, 0, 340, 480}},
        {{1136, 640}, {240, 160}, {-44, 0, 524, 320}},
    };
    for (const auto& [pixels, center, visible] : cases) {
        test::Harness app{{.screen = pixels}};
        const ZQScreenDimensions screen{app.engine().screen};
        EXPECT_EQ(screen.center(), center);
        EXPECT_EQ(screen.bounds(), visible) << pixels.width;
        EXPECT_EQ(screen.size(), visible.size());
    }
}

TEST(ZQDevices, SetTheFlagOfTheirPlatformOnly)
{
    const auto flags = [](const char* name, const char* model) {
        test::FakeSystem system;
        system.platform = name;
        system.deviceModel = model;
        const ZQDevices platform{system};
        return std::array{platform.android, platform.ios, platform.win, platform.mac, platform.iPad};
    };
    EXPECT_THAT(flags("Android", "Phone"), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(flags("iPhone OS", "iPad"), ElementsAre(false, true, false, false, true));
    EXPECT_THAT(flags("Mac OS X", "PC"), ElementsAre(false, false, false, true, false));
    EXPECT_THAT(flags("Linux", "PC"), testing::Each(false));
}

TEST(ZQUtil, FramesAndSpritesHaveOneSizeOnEveryScreen)
{
    const std::pair<double, const char*> cases[] = {
        {1, ""}, {1.4998, ""}, {1.4999, "-ipad"}, {4.25, "-ipad"}};
    std::optional<Size> plain;
    for (const auto& [density, suffix] : cases) {
        SCOPED_TRACE(density);
        test::Harness app{{.screen = Size{480, 320} * density}};
        const ZQUtil util{app.engine()};
        const auto sheet = util.newImageSheet(kImage, kSheet);
        const auto image = util.imageFromImageSheet(sheet, "k");
        const auto sprite = util.newSprite(sheet.imageSheet, {{"still", {2}}});
        plain = plain.value_or(image->size());

        EXPECT_EQ(util.imageSuffix(), suffix);
        EXPECT_EQ(image->size(), plain);
        EXPECT_EQ(sprite->xScale(), 1);
        EXPECT_NEAR(sprite->contentWidth(), plain->width, 0.5);
    }
}

TEST(ZQUtil, RoundsHalvesUpAndGivesNothingForAMissingFrame)
{
    test::Harness app;
    const ZQUtil util{app.engine()};
    const ZQSheetInfo info{.sheet = {.frames = {{0, 0, 100, 51}}}, .frameIndex = {{"odd", 1}}};
    const auto sheet = util.newImageSheet(kImage, &info);

    EXPECT_EQ(util.imageFromImageSheetSize(sheet, "odd"), (Size{50, 26}));
    for (const ZQFrame& missing : {ZQFrame{"even"}, ZQFrame{0}, ZQFrame{2}}) {
        EXPECT_FALSE(util.imageFromImageSheetSize(sheet, missing));
        EXPECT_FALSE(util.imageFromImageSheet(sheet, missing));
        EXPECT_FALSE(util.bgImageFromImageSheet(sheet, missing));
    }
}

TEST(ZQUtil, BackgroundsCoverTheScreen)
{
    test::Harness app{{.screen = {640, 1136}}};
    const ZQUtil util{app.engine()};
    const ZQSheetInfo info{.sheet = {.frames = {{0, 0, 30, 100}}}};
    EXPECT_EQ(util.bgImageFromImageSheet(util.newImageSheet(kImage, &info), 1)->size(), (Size{320, 1067}));

    const auto image = util.bgImageFromImageName("assets/ScreenGame/bg.png");
    EXPECT_NEAR(image->width(), 757.33, 0.01);
    EXPECT_DOUBLE_EQ(image->height(), 568);
    EXPECT_EQ(image->position(), (Point{160, 240}));
}

TEST(ZQUtil, SharesDescriptorsAndRefusesUnusableSheets)
{
    test::Harness app;
    const ZQUtil util{app.engine()};
    EXPECT_EQ(&util.scaledImageSheet(kSheet), &util.scaledImageSheet(kSheet));
    EXPECT_THROW((void)util.newImageSheet("assets/none.png", kSheet), engine::Error);
    EXPECT_THROW((void)util.newImageSheet(kImage, "assets.none"), engine::Error);

    const auto parses = [](const std::string& frame, const std::string& number) {
        return ZQSheetInfo::parse(
                   R"({"sheet": {"sheetContentWidth": 8, "sheetContentHeight": 8, "frames": [)" + frame +
                   R"(]}, "frameIndex": {"a": )" + number + "}}")
            .has_value();
    };
    EXPECT_TRUE(parses(R"({"x": 0, "y": 0, "width": 1, "height": 1})", "1"));
    EXPECT_FALSE(parses(R"({"x": 0, "y": 0, "width": 1, "height": 1})", "2"));
    EXPECT_FALSE(parses(R"({"x": 0, "y": 0, "width": 1})", "1"));
}

TEST(ZQUtil, NumbersFramesByNameAndByFormat)
{
    test::Harness app;
    const ZQUtil util{app.engine()};
    const auto& sheet = util.scaledImageSheet(kSheet);
    EXPECT_THAT(frameIndexesFromImageSheetByName(sheet, {"o", "none", "k"}), ElementsAre(3, 2));
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(sheet, "vush%02d", 1, 4), ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(numberedImageNames("a%d", 5, 1, -2), ElementsAre("a5", "a3", "a1"));
}

TEST(ZQUtil, SeedsTheGeneratorAndDiscardsThreeDraws)
{
    test::Harness app{{.seed = 42}};
    app.engine().random.uniform();
    const ZQUtil util{app.engine()};

    engine::Random expected{42};
    for (int draw = 0; draw < 3; ++draw)
        expected.uniform();
    EXPECT_EQ(app.engine().random.uniform(), expected.uniform());
}

} // namespace
} // namespace zq
