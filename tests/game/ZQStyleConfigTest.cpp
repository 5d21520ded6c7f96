/*
 * Builds the game's styles for several screen sizes and checks that each numbered look can be made
 * and that the background and the carousel fill the screen's width. The fixture derives the styles
 * from the same size that it gives the harness, so both describe one screen.
 */
#include "game/ZQStyleConfig.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

/// The game's looks on a screen of each image variant, and on a very wide one.
struct ZQStyleConfigTest : testing::TestWithParam<engine::Size>, test::StyleFixture {
    ZQStyleConfigTest() : StyleFixture{{.harness = {.screen = GetParam()}, .styles = stylesFor(GetParam())}}
    {
    }

    // Static, because it runs while the argument for the StyleFixture base is being made, before
    // that base exists.
    static ZQStyleConfig stylesFor(engine::Size pixels)
    {
        const engine::Screen screen{{}, pixels};
        return configZQStyle(ZQScreenDimensions{screen}, screen.density());
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ZQStyleConfigTest,
                         testing::Values(engine::Size{480, 320}, engine::Size{1024, 768},
                                         engine::Size{5120, 1440}));

TEST_P(ZQStyleConfigTest, EveryLookFindsItsPictures)
{
    // Goes through the keys of the table itself, so a look added to the configuration is tested
    // without a change here. The key is printed when a build gives null.
    const auto buildEach = [](const auto& list, const auto& build) {
        for (const auto& entry : list)
            EXPECT_NE(build(entry.first), nullptr) << entry.first;
    };
    const ZQStyleConfig& looks = style.config();
    buildEach(looks.background, [&](int number) { return style.newBackground({.style = number}); });
    buildEach(looks.border, [&](int number) { return style.newBorder({.style = number}); });
    buildEach(looks.box, [&](int number) { return style.newBox({.style = number}); });
    buildEach(looks.buttons, [&](int number) { return style.newButton({.style = number}); });
    buildEach(looks.header, [&](int number) { return style.newHeader({.style = number}); });
    buildEach(looks.holder, [&](int number) { return style.newHolder({.style = number}); });
    buildEach(looks.scrollView, [&](int number) { return style.newScrollView({.style = number}); });
    // Besides a null image, a missing logo entry fails the test too, as at() throws.
    for (const auto& image : {looks.gameTitle, looks.logo.at(0), looks.logo.at(1)})
        EXPECT_NE(style.newImage(image), nullptr);
}

TEST_P(ZQStyleConfigTest, TheBlackboardAndTheCarouselReachFromEdgeToEdge)
{
    const auto blackboard = style.newBackground();
    EXPECT_NEAR(blackboard->width(), screen.screenWidth, 1e-6);
    EXPECT_NEAR(blackboard->height(), screen.screenHeight, 1e-6);

    const auto newCard = [](int) { return std::make_unique<engine::Rect>(engine::Size{260, 245}); };
    show(style.newTableView({.numItems = 5, .itemCallback = newCard, .initialFocus = 3}));
    app.advance(200ms);
    // Probes one unit inside each edge at mid height, where a carousel that stopped short would
    // leave no shape.
    for (const double x : {screen.screenLeft + 1, screen.screenRight - 1})
        EXPECT_FALSE(engine.stage.shapesAt({x, screen.centerY}).empty());
}

} // namespace
} // namespace kelvane
