/*
 * Checks the overlay that shows frame rate and memory use. Frames of a chosen length are fed to
 * the engine, and the lines of text are then found by their id and compared. Because the overlay
 * refreshes on one frame in five, the number of frames run before each check is part of the test.
 */
#include "zqlibrary/extras/ZQDebug.h"

#include "desktop/graphics/SdlGraphics.h"
#include "engine/Engine.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

#include <algorithm>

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
        // The screen runs from -60 to 540 and the overlay is 105 wide, which gives 435 on the
        // right and 240 - 52.5 = 187.5 in the centre. Left wins over right, and bottom has no
        // effect.
        double left;
    } cases[] = {{center, center, 187.5}, {bottom, right, 435}, {right, left, -60}, {left, top, -60}};

    for (const auto& each : cases) {
        debug.showFPS(each.first, each.second);
        debug.showFPS(right);
        EXPECT_THAT(app.texts(), testing::ElementsAre("0", "0", "0"));
        EXPECT_EQ(app.find("background")->contentBounds(), engine::Bounds::at({each.left, 0}, {105, 45}));
        // Takes the overlay away and lets some frames pass, so that the next case can show a new
        // one.
        app.engine().foreground.removeChildren();
        app.advanceFrames();
    }
}

TEST_F(ZQDebugTest, RefreshesEveryFifthFrameAndKeepsTheMinimumForThirty)
{
    // These two seconds count in the first reading, where 1000 / 2020 shows as 0. That minimum
    // lasts for thirty frames and is gone at the 31st, which reads 1000 / 25 = 40.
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
    // Frames of 16.67 ms are measured as 16 or 17 whole milliseconds, giving 62 or 58. The minimum
    // of 10 has expired by then.
    EXPECT_THAT(line("framerate"), testing::MatchesRegex(R"(FPS: (58|62) \(min: 58\))"));
}

/// The real pictures and fonts, with as much texture memory in use as a test says.
struct MeasuredGraphics : desktop::SdlGraphics {
    [[nodiscard]] std::size_t textureMemory() const override { return bytes; }

    std::size_t bytes = 0;
};

TEST(ZQDebugMemory, ShowsTheTexturesInMegabytesRoundedUpToAHundredthAndTheHeapInKilobytes)
{
    MeasuredGraphics graphics;
    test::FakeAudio audio;
    test::FakeFiles files;
    test::FakeHttp http;
    test::FakeSystem system;
    system.heap = 1'264'128;
    engine::Engine engine{{graphics, audio, files, http, system, {960, 640}, 1},
                          test::HarnessOptions{}.content};
    // The ZQDebug object is a temporary, so the overlay has to keep working after it is gone.
    ZQDebug{engine}.showFPS();
    const auto& overlay = dynamic_cast<engine::Group&>(*engine.foreground.children().back());
    const auto line = [&](std::string_view id) {
        return dynamic_cast<engine::Text&>(
                   **std::ranges::find_if(overlay.children(),
                                          [&](const auto& each) { return each->id() == id; }))
            .text();
    };

    const std::pair<std::size_t, const char*> cases[] = {
        {2'500'000, "Tex: 2.5 mb"}, {2'500'001, "Tex: 2.51 mb"}, {0, "Tex: 0 mb"},
        {1, "Tex: 0.01 mb"},        {1'048'576, "Tex: 1.05 mb"}, {123'450'000, "Tex: 123.45 mb"},
    };
    for (const auto& [bytes, shown] : cases) {
        graphics.bytes = bytes;
        // Five frames contain exactly one refresh, wherever the count stands.
        for (int frame = 0; frame < 5; ++frame)
            engine.advance(20ms);
        EXPECT_EQ(line("memory"), shown);
    }
    // The heap is divided by 1024, 1264128 / 1024 = 1234.5, whereas a megabyte of textures is a
    // million bytes.
    EXPECT_EQ(line("globalMem"), "Mem: 1234.5");
    engine.clearStage();
}

} // namespace
} // namespace zq
