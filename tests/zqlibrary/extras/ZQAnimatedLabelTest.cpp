/*
 * Checks the label that floats up and fades out, from its layout to the end of its animation. The
 * tests start it with play(), move the fake clock on by hand and then compare position, scale and
 * alpha with the values due at that moment. The shared counter shows how often the callback ran,
 * and a census taken before and after shows whether anything was left behind.
 */
#include "zqlibrary/extras/ZQAnimatedLabel.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;

struct ZQAnimatedLabelTest : testing::Test, test::StyleFixture {
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };

    ZQAnimatedLabel& newLabel(const ZQAnimatedLabel::Options& given = {.label = "+50"})
    {
        return engine.foreground.add<ZQAnimatedLabel>(style, transitionImproved, screen, given);
    }
};

TEST_F(ZQAnimatedLabelTest, TheShadowLiesUnderTheTextAtItsOffset)
{
    auto& label = newLabel(
        {.label = 50, .shadowStyle = ZQTextStyle{"system", 20, engine::kBlack}, .position = {90, 70}});
    const auto texts = app.all<engine::Text>();
    ASSERT_THAT(app.texts(), testing::ElementsAre("50", "50"));
    EXPECT_EQ(texts[0]->color(), engine::kBlack);
    // The shadow is the first of the two texts and so is drawn below the other. No offset was
    // given, which makes (-1, 1) the default.
    EXPECT_EQ(texts[0]->position() - texts[1]->position(), (engine::Point{-1, 1}));
    EXPECT_NEAR(distance(label.contentBounds().center(), {90, 70}), 0, 1e-9);
}

TEST_F(ZQAnimatedLabelTest, FloatsAwayInHalfASecondNotCountingAPause)
{
    auto& label = newLabel();
    EXPECT_THAT(app.texts(), testing::ElementsAre("+50"));
    label.play(count);
    app.advance(250ms);
    label.pause();
    app.advance(1s);
    // Half the time gives a quarter of the way, 5 of 20 units, because the movement starts slowly
    // and speeds up. The second spent paused adds nothing.
    EXPECT_NEAR(label.y(), screen.centerY - 5, 1e-6);
    EXPECT_EQ(calls, 0);

    label.resume();
    app.advance(250ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label.position(), (engine::Point{screen.centerX, screen.centerY - 20}));
    EXPECT_DOUBLE_EQ(label.xScale(), 1.2);
    EXPECT_DOUBLE_EQ(label.yScale(), 1.2);
    EXPECT_EQ(label.alpha(), 0);
}

TEST_F(ZQAnimatedLabelTest, StoppingCallsBackOnce)
{
    auto& label = newLabel();
    label.play(count);
    app.advance(100ms);
    label.stop();
    EXPECT_EQ(calls, 1);

    const double stoppedAt = label.y();
    app.advance(1s);
    label.stop();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label.y(), stoppedAt);
}

TEST_F(ZQAnimatedLabelTest, TheCallbackMayPlayItAgainOrRemoveIt)
{
    const auto before = app.census();
    auto& label = newLabel();
    label.play([&] {
        label.play([&] {
            // The second play starts where the first one ended, so the label has risen by 20
            // twice. The 1100 ms leave room for both runs of 500 ms.
            EXPECT_EQ(label.y(), screen.centerY - 40);
            label.removeSelf();
        });
    });
    app.advance(1100ms);
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQAnimatedLabelTest, ARemovedLabelFallsSilent)
{
    auto& label = newLabel();
    // The subscription outlives the label, so it holds a weak reference and does nothing on the
    // frames after the removal.
    const auto remover = engine.bus.subscribe<engine::FrameEvent>([weak = engine::Weak{label}](const auto&) {
        if (weak)
            weak->removeSelf();
    });
    label.play(count);
    app.system.console.clear();
    app.advance(1s);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(app.system.console, testing::IsEmpty());
}

} // namespace
} // namespace zq
