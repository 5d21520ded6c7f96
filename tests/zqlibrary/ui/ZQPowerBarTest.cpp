/*
 * Drives a power bar through simulated frames and checks where its marker goes and what it
 * reports. The fixture builds a bar of known size and subscribes to the event bus, so the tests
 * can compare the recorded phases and last value with the bar's own readings. The record runs
 * through a whole test, including several runs or bars, and is cleared where a test wants to look
 * at later events alone.
 */
#include "zqlibrary/ui/ZQPowerBar.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Point;
using testing::ElementsAre;
using enum PowerBarEvent::Phase;

struct ZQPowerBarTest : testing::Test, test::StyleFixture {
    ZQPowerBar& newBar(ZQPowerBar::Options settings = {}, double length = 100)
    {
        settings.backgroundImage = test::block(20, length);
        settings.markerImage = test::block(30, 4);
        return engine.foreground.add<ZQPowerBar>(style, transitionImproved, engine.bus, settings);
    }

    /// The values at which the marker turned round, and the one that the stop reported.
    std::vector<long> runOut(const ZQPowerBar& bar)
    {
        std::vector<long> ends;
        // Call this after a start: phases.back() needs a recorded event, and it must not still be
        // the stop of the previous run. The 0 from which a sweep sets out is left out because ends
        // is still empty then.
        EXPECT_TRUE(app.advanceUntil([&] {
            const double value = bar.getValue();
            if (phases.back() == stop)
                ends.push_back(std::lround(reported));
            else if (value == 100 || (value == 0 && !ends.empty()))
                ends.push_back(std::lround(value));
            return phases.back() == stop;
        }));
        return ends;
    }

    std::vector<PowerBarEvent::Phase> phases;
    // Lies outside 0 to 100, so that a missing event cannot pass for a report of 0.
    double reported = -1;
    // Declared last, so that it is destroyed before the members its handler writes to.
    engine::Subscription listening = engine.bus.subscribe<PowerBarEvent>([this](const PowerBarEvent& event) {
        phases.push_back(event.phase);
        reported = event.value;
    });
};

TEST_F(ZQPowerBarTest, TheEndsFollowTheOrientationAndTheInsets)
{
    // The background is 20 by 100, which puts the bare ends 10 or 50 from the middle. Across, -10
    // + 2 = -8 and 10 - 3 = 7. Upright, a negative inset shortens the way: 50 - 8 = 42. The length
    // of the orientation does not matter, as {7, 0} shows.
    const struct {
        ZQPowerBar::Options settings;
        Point initial, final;
    } cases[] = {
        {{}, {0, -50}, {0, 50}},
        {{.markerInsetLeft = 2, .markerInsetRight = 3, .orientation = {7, 0}}, {-8, 0}, {7, 0}},
        {{.markerInsetTop = -8, .markerInsetBottom = -8, .orientation = {0, -1}}, {0, 42}, {0, -42}},
    };
    for (const auto& [settings, initial, final] : cases) {
        const auto& bar = newBar(settings);
        EXPECT_EQ(bar.children().back()->position(), initial);
        EXPECT_EQ(bar.getMarkerPositionForValue(100), final);
    }
}

TEST_F(ZQPowerBarTest, ValuesBeyondTheEndsReadAsMirrored)
{
    auto& bar = newBar();
    // 150 overshoots the end by 50 and so reads 100 - 50.
    for (const auto& [set, read] : {std::pair{50, 50}, {100, 100}, {150, 50}, {-20, 20}}) {
        bar.setValue(set);
        EXPECT_DOUBLE_EQ(bar.getValue(), read);
    }
}

TEST_F(ZQPowerBarTest, ASweepRunsItsLegsAndThenToItsValue)
{
    auto& bar = newBar({.animationTimes = 4});
    bar.startWithValue(37, 2);
    EXPECT_THAT(runOut(bar), ElementsAre(100, 0, 37));
    bar.reset();
    bar.startWithValue(37);
    EXPECT_THAT(runOut(bar), ElementsAre(37));
    bar.reset();
    // Five legs are more than animationTimes allows, so the bar stops after four, at 0, and does
    // not go on to 37.
    bar.startWithValue(37, 5);
    EXPECT_THAT(runOut(bar), ElementsAre(100, 0, 100, 0));
    EXPECT_THAT(phases, ElementsAre(start, stop, start, stop, start, stop));

    phases.clear();
    // The last run was not followed by a reset, so this start reports a stop first.
    bar.start(4);
    EXPECT_THAT(phases, ElementsAre(stop, start));
}

TEST_F(ZQPowerBarTest, APauseHoldsTheLegAndAStopEndsTheSweep)
{
    auto& bar = newBar();
    bar.start();
    // Six frames cover a quarter of a leg; the twelve after the pause add another half, which
    // makes 75.
    app.advanceFrames(6);
    bar.pause();
    app.advanceFrames(100);
    EXPECT_NEAR(bar.getValue(), 25, 0.001);

    bar.resume();
    app.advanceFrames(12);
    bar.stop();
    app.advance(10s);
    bar.stop();
    EXPECT_NEAR(reported, 75, 0.001);
    EXPECT_THAT(phases, ElementsAre(start, pause, resume, stop, stop));
}

TEST_F(ZQPowerBarTest, ABarWithoutLengthOrSpeedReadsZero)
{
    // Without length a sweep ends by itself. Without speed it stays open until stop() is called,
    // whatever the length.
    const struct {
        ZQPowerBar::Options settings;
        double length;
        std::vector<PowerBarEvent::Phase> sent;
    } cases[] = {{{}, 0, {start, stop}}, {{.speed = 0}, 100, {start}}, {{.speed = 0}, 0, {start}}};
    for (const auto& [settings, length, sent] : cases) {
        auto& bar = newBar(settings, length);
        phases.clear();
        bar.start();
        app.advance(1s);
        // A bar that cannot move starts no endless leg, and waits for its tap.
        EXPECT_EQ(transitionImproved.pendingCount(), 0U) << length;
        EXPECT_EQ(phases, sent) << length;

        bar.stop();
        EXPECT_EQ(reported, 0);
        EXPECT_EQ(bar.children().back()->position(), bar.getMarkerPositionForValue(0));
    }
}

} // namespace
} // namespace zq
