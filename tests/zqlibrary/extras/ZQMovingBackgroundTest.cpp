/*
 * Exercises the endless background as a strip of images that repeats along one axis, from its
 * first layout through steps at changing velocities to the options it refuses. The tests read
 * positions straight from the group's children, because images may be added or dropped while the
 * strip moves. Layout follows content bounds, gaps and the sign of the sense; the length of the
 * sense has no effect on the speed.
 */
#include "zqlibrary/extras/ZQMovingBackground.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <fmt/format.h>

#include <limits>
#include <map>

namespace test {
namespace {

using engine::Point;
using testing::ElementsAre;
using zq::ZQMovingBackground;

struct ZQMovingBackgroundTest : testing::Test, StyleFixture {
    static ZQMovingBackground::ImageInfo square(const std::string& id, double side, double gap = 0)
    {
        const auto newImage = [=] {
            // The image is built at half its side and scaled by 2, so a layout that ignored the
            // scale would place the neighbours wrongly.
            auto image = std::make_unique<engine::Rect>(engine::Size{side / 2, side / 2});
            image->setScale(2);
            image->setId(id);
            return image;
        };
        return {newImage, gap, gap};
    }
    ZQMovingBackground& add(ZQMovingBackground::Options given)
    {
        return engine.foreground.add<ZQMovingBackground>(engine.resources, util, screen, std::move(given));
    }
    /// The images by their left or top edges.
    static std::map<double, engine::DisplayObject*> imagesOf(const engine::Group& background, zq::ZQAxis axis)
    {
        // The map sorts by edge, whatever the order of the children. Two images on the same edge
        // would share a key and show up as one.
        std::map<double, engine::DisplayObject*> images;
        for (const auto& image : background.children())
            images[startOf(axis, image->contentBounds())] = image.get();
        return images;
    }
};

TEST_F(ZQMovingBackgroundTest, TheFirstLayoutStacksUpwardsFromTheBottomWithGaps)
{
    const auto& background = add({.images = {square("a", 100, 10), square("b", 60)}, .sense = {0, -5}});
    std::vector<std::string> layout;
    for (const auto& [top, image] : imagesOf(background, zq::ZQAxis::vertical))
        layout.push_back(fmt::format("{} {} {}", image->id(), image->x(), top));
    // Read from the bottom at 320: a starts at 320 - 100 = 220, b at 220 - 10 - 60 = 150, the next
    // a at 150 - 0 - 100 = 50, then -20 and -120. The gap belongs to the image below it, so 10
    // follows a and 0 follows b.
    EXPECT_THAT(layout, ElementsAre("a 240 -120", "b 240 -20", "a 240 50", "b 240 150", "a 240 220"));
}

TEST_F(ZQMovingBackgroundTest, ImagesCoverTheScreenEdgeToEdgeAndInOrderAtAnySpeed)
{
    for (const Point sense : {Point{3, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -0.5}}) {
        const auto axis = sense.x != 0 ? zq::ZQAxis::horizontal : zq::ZQAxis::vertical;
        auto& background =
            add({.images = {square("a", 200), square("b", 90), square("c", 130)}, .sense = sense});

        // The list holds standstill, reversals and steps of 900, which is more than the three
        // images together (200 + 90 + 130 = 420) and so forces several to be replaced in one step.
        for (const double velocity : {7, 0, 7, -7, 0, 11, 0, -3, 900, -900}) {
            for (int step = 0; step < 60; ++step) {
                background.moveBackground(velocity);
                const auto images = imagesOf(background, axis);
                std::string order;
                double reach = images.begin()->first;
                ASSERT_LE(reach, 0);
                for (const auto& [start, image] : images) {
                    // Exact equality works here because these sizes and steps add up without
                    // rounding in a double; a gap or overlap of any size fails.
                    ASSERT_EQ(start, reach) << "at velocity " << velocity;
                    reach = endOf(axis, image->contentBounds());
                    order += image->id();
                }
                ASSERT_GE(reach, endOf(axis, screen.bounds()));
                // Eight letters are enough: a run of up to six images that starts with c, b or a
                // is found at index 0, 1 or 2.
                ASSERT_THAT("cbacbacb", testing::HasSubstr(order));
                ASSERT_LE(background.children().size(), 6U);
            }
        }
    }
}

TEST_F(ZQMovingBackgroundTest, FilesAndFramesMoveByTheVelocityWhateverTheDirectionsLength)
{
    const auto sheet = util.newImageSheet("assets/ScreenGame/Hud-sheet.png", "assets.ScreenGame.Hud-sheet");
    auto& background = add({.images = {{ZQMovingBackground::File{"assets/ScreenGame/bg.png", 200, 150}},
                                       {ZQMovingBackground::Frame{sheet, "hand"}}},
                            .sense = {-40, 0},
                            .velocity = 2});
    const auto& first = *background.children().front();
    background.moveBackground();
    // The image is 200 wide and starts at x 380, against the right edge at 480. One step moves it
    // by the velocity 2 and not by 2 * 40. At velocity -5 it then goes the other way, from 378 to
    // 383.
    EXPECT_EQ(first.position(), (Point{378, 160}));
    background.setVelocity(-5);
    background.moveBackground();
    EXPECT_EQ(first.position(), (Point{383, 160}));
}

TEST_F(ZQMovingBackgroundTest, OptionsThatCannotScrollAreRefused)
{
    const std::string badSense = "Sense must be either vertical or horizontal";
    const std::string badImage = "ERROR: ZQMovingBackground - Images info not provided correctly";
    // A side of 0, or a side of 50 with a gap of -50, advances the strip by nothing, so no number
    // of images could fill the screen.
    const std::pair<ZQMovingBackground::Options, std::string> cases[] = {
        {{.sense = {1, 0}}, "list of images is empty"},
        {{{square("a", 50)}, {0, 0}}, badSense},
        {{{square("a", 50)}, {1, 1}}, badSense},
        {{{ZQMovingBackground::ImageInfo{}}, {1, 0}}, badImage},
        {{{square("a", 0)}, {1, 0}}, badImage},
        {{{square("a", 50, -50)}, {0, 1}}, badImage},
        {{{square("a", 50)}, {1, 0}, std::numeric_limits<double>::infinity()},
         "ERROR : ZQMovingBackground : setVelocity - The velocity must be finite"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { add(each.first); }, stopsWith(each.second));
}

} // namespace
} // namespace test
