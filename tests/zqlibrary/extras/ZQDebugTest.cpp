#include "zqlibrary/extras/ZQDebug.h"

#include "tests/support/Harness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace zq {
namespace {

using namespace std::chrono_literals;
using enum ZQDebug::Position;

struct ZQDebugTest : testing::Test {
    test::Harness app{{.screen = {1200, 640}}};
    ZQDebug debug{app.engine()};

    std::string line(std::string_view id) { return dynamic_cast<engine::Text&>(*app.find(id)).text(); }

    /// As a host that takes this long over each picture.
    void runFrames(int count, engine::Milliseconds each)
    {
        for (int frame = 0; frame < count; ++frame)
            app.engine().advance(each);
    }
};

TEST_F(ZQDebugTest, StandsAtTheTopOnTheSideAskedForAndOnlyOnce)
{
    const struct {
        ZQDebug::Position first, second;
        double left;
    } cases[] = {{center, center, 187.5}, {bottom, right, 435}, {right, left, -60}, {left, top, -60}};

    for (const auto& each : cases) {
        debug.showFPS(each.first, each.second);
        debug.showFPS(right);
        EXPECT_THAT(app.texts(), testing::ElementsAre("0", "0", "0"));
        EXPECT_EQ(app.find("background")->contentBounds(), engine::Bounds::at({each.left, 0}, {105, 45}));
        app.engine().foreground.removeChildren();
        app.advanceFrames();
    }
}

TEST_F(ZQDebugTest, RefreshesEveryFifthFrameAndKeepsTheMinimumForThirty)
{
    app.advance(2s);
    debug.showFPS();
    runFrames(5, 20ms);
    EXPECT_EQ(line("framerate"), "FPS: 0 (min: 0)");
    runFrames(25, 20ms);
    EXPECT_EQ(line("framerate"), "FPS: 50 (min: 0)");
    runFrames(1, 25ms);
    EXPECT_EQ(line("framerate"), "FPS: 40 (min: 40)");
}

TEST_F(ZQDebugTest, ASlowMachineShowsALowRateThoughNoFrameIsLeftOut)
{
    debug.showFPS();
    runFrames(6, 100ms);
    EXPECT_EQ(line("framerate"), "FPS: 10 (min: 10)");

    runFrames(30, 1000.0ms / 60);
    EXPECT_THAT(line("framerate"), testing::MatchesRegex(R"(FPS: (58|62) \(min: 58\))"));
}

TEST_F(ZQDebugTest, ShowsTheMemoryInUse)
{
    const auto picture = app.engine().resources.picture("zqlibrary/ZQAssets/ZQClose_button.png");
    const auto bytes = static_cast<double>(app.engine().resources.textureMemory());
    ASSERT_GT(bytes, 0);
    app.system.heap = 1'264'128;
    debug.showFPS();
    app.advanceFrames();

    EXPECT_EQ(line("memory"), fmt::format("Tex: {:g} mb", std::ceil(bytes / 10'000) / 100));
    EXPECT_EQ(line("globalMem"), "Mem: 1234.5");
}

} // namespace
} // namespace zq
