#include "zqlibrary/foundation/ZQTimer.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct ZQTimerTest : testing::Test {
    test::Harness app;
    ZQTimer timer{app.engine().timers};
    std::unique_ptr<ZQTimerControls> owner = std::make_unique<ZQTimerControls>(timer);
    std::string fired;

    ZQTimer::Listener note(char name)
    {
        return [this, name] { fired += name; };
    }
};

TEST_F(ZQTimerTest, CancellingAllSparesUntrackedCalls)
{
    timer.delayCall(100ms, note('a'));
    owner->startTimer(100ms, note('b'));
    timer.delayCall(100ms, note('c'), 3, ZQTracking::untracked);
    timer.cancelAllCalls();
    app.advance(1s);
    EXPECT_EQ(fired, "ccc");
}

TEST_F(ZQTimerTest, ANameHoldsOneRunningTimerAndNumbersAreGivenOutAgain)
{
    owner->startTimer("t", 100ms, note('a'));
    owner->startTimer("t", 200ms, note('b'));
    EXPECT_EQ(owner->startTimer(50ms, note('c')), 1);
    EXPECT_EQ(owner->startTimer(500ms, note('d')), 2);
    app.advance(200ms);

    EXPECT_EQ(fired, "cb");
    EXPECT_THAT(owner->timers(), ElementsAre(ZQKey{2}));
    EXPECT_EQ(owner->startTimer(50ms, note('e')), 1);
}

TEST_F(ZQTimerTest, APausedTimerCountsNoTimeAndAStoppedOneIsNotRevived)
{
    owner->startTimer("a", 100ms, note('a'));
    owner->startTimer("b", 100ms, note('b'));
    app.advance(60ms);
    owner->pauseAllTimers();
    EXPECT_TRUE(owner->timers().empty());
    EXPECT_THAT(owner->pausedTimers(), ElementsAre(ZQKey{"a"}, ZQKey{"b"}));

    app.advance(1s);
    owner->stopTimer("b");
    owner->resumeAllTimers();
    app.advance(39ms);
    EXPECT_EQ(fired, "");
    app.advance(1ms);
    EXPECT_EQ(fired, "a");
}

TEST_F(ZQTimerTest, TimersStartedWhileOthersWerePausedStayUnderControl)
{
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "abcd"},
        {[&] { owner->stopTimer("t"); }, "bd"},
        {[&] { owner->pauseTimer("t"); }, "bd"},
        {[&] { owner->pauseAllTimers(); }, ""},
        {[&] { owner->stopAllTimers(); }, ""},
        {[&] { owner.reset(); }, ""},
    };
    for (const auto& [act, expected] : cases) {
        owner = std::make_unique<ZQTimerControls>(timer);
        fired.clear();
        owner->startTimer("t", 100ms, note('a'));
        owner->startTimer(200ms, note('b'));
        owner->pauseAllTimers();
        owner->startTimer("t", 300ms, note('c'));
        owner->startTimer(400ms, note('d'));
        owner->resumeAllTimers();
        act();
        app.advance(1s);
        EXPECT_EQ(fired, expected);
    }
}

TEST_F(ZQTimerTest, AListenerMayDestroyItsOwner)
{
    const auto before = app.census();
    owner->startTimer(
        "t", 100ms,
        [&, name = std::string(40, 'a')] {
            owner.reset();
            fired += name.back();
        },
        engine::Timers::kForever);
    owner->startTimer(100ms, note('b'));
    app.advance(1s);
    EXPECT_EQ(fired, "a");
    EXPECT_EQ(app.census(), before);
}

} // namespace
} // namespace zq
