#pragma once

#include "engine/core/EventBus.h"
#include "zqlibrary/foundation/ZQStateMachine.h"
#include "zqlibrary/foundation/ZQTimer.h"

namespace zq {

class ZQReactionTimer;

/// On the global bus, sent while the timer is still in its old state. Only `stop` carries a new
/// result; the other phases repeat that of the run before.
struct ReactionTimerEvent {
    enum class Phase { start, goal, stop };

    const ZQReactionTimer* target = nullptr;
    Phase phase = Phase::start;
    engine::Milliseconds startTime{};
    engine::Milliseconds stopTime{};
    engine::Milliseconds reactionTime{};
};

/// Measures how quickly the player reacts to a signal. Once started it waits, announces the goal,
/// and runs until it is stopped or times out. Time spent paused counts for nothing.
class ZQReactionTimer {
public:
    struct Options {
        engine::Milliseconds timegoal{0};   ///< From the start to the goal.
        engine::Milliseconds timeout{5000}; ///< From the goal until the timer stops by itself.
    };

    enum class State {
        kReactionTimerStateStoped,
        kReactionTimerStateStarted,
        kReactionTimerStateGoal,
        kReactionTimerStateStartedPaused,
        kReactionTimerStateGoalPaused,
    };

    ZQReactionTimer(ZQTimer& timer, engine::EventBus& bus, const Options& options);

    /// Set these between runs.
    engine::Milliseconds timegoal;
    engine::Milliseconds timeout;

    /// Ignored during a run.
    void start() { machine_.transitionWithInput(Input::kReactionTimerInputStart); }
    /// Announces the goal now. The reaction is still measured from the planned one.
    void strikeGoal() { machine_.transitionWithInput(Input::kReactionTimerInputReachGoal); }
    /// Ignored while paused.
    void stop() { machine_.transitionWithInput(Input::kReactionTimerInputStop); }
    void pause() { machine_.transitionWithInput(Input::kReactionTimerInputPause); }
    void resume() { machine_.transitionWithInput(Input::kReactionTimerInputResumeStart); }
    /// Ends a run, paused or not, without an event, and forgets the last result.
    void reset() { machine_.transitionWithInput(Input::kReactionTimerInputReset); }

    [[nodiscard]] State state() const { return machine_.state(); }
    /// From the goal to the last stop: negative when the stop came first.
    [[nodiscard]] engine::Milliseconds reactionTime() const { return times_.reactionTime; }

private:
    enum class Input {
        kReactionTimerInputStart,
        kReactionTimerInputReachGoal,
        kReactionTimerInputPause,
        kReactionTimerInputResumeStart,
        kReactionTimerInputStop,
        kReactionTimerInputReset,
    };
    using Machine = ZQStateMachine<State, Input>;

    struct Times {
        engine::Milliseconds startTime{};
        engine::Milliseconds stopTime{};
        engine::Milliseconds reactionTime{};
        engine::Milliseconds pausedTime{};
        engine::Milliseconds pauseStartTime{};
    };

    [[nodiscard]] Machine::Description describe();
    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();
    void dispatch(ReactionTimerEvent::Phase phase);

    ZQTimer& clock_;
    engine::EventBus& bus_;
    ZQTimerControls timers_{clock_};
    Times times_;
    Machine machine_{describe()};
};

} // namespace zq
