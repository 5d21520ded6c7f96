/*
 * Runs a reaction measurement as a state machine: an input picks a transition, whose action keeps
 * the times, the timers and the events in step. start sets a timer that strikes the goal, the goal
 * sets another that stops the run, and an earlier stop() cuts this short. Pauses are added up and
 * taken out of the result. Both timers feed the same inputs as outside callers, so the table in
 * describe decides what each may do.
 */
#include "zqlibrary/ui/ZQReactionTimer.h"

namespace zq {

using Phase = ReactionTimerEvent::Phase;

ZQReactionTimer::ZQReactionTimer(ZQTimer& timer, engine::EventBus& bus, const Options& options)
    : timegoal{options.timegoal}, timeout{options.timeout}, clock_{timer}, bus_{bus}
{
}

// Called from the initializer of machine_. The actions capture this, so the timer has to stay at
// its address.
ZQReactionTimer::Machine::Description ZQReactionTimer::describe()
{
    using enum State;
    using enum Input;
    using Transition = Machine::Transition;

    const Transition starting{kReactionTimerInputStart, kReactionTimerStateStarted, [this] { onStart(); }};
    const Transition reaching{kReactionTimerInputReachGoal, kReactionTimerStateGoal, [this] { onGoal(); }};
    const Transition stopping{kReactionTimerInputStop, kReactionTimerStateStoped, [this] { onStop(); }};
    const Transition resetting{kReactionTimerInputReset, kReactionTimerStateStoped, [this] { onReset(); }};
    // Each running state has a paused state of its own, so that resuming leads back to the right
    // side of the goal.
    const auto pausingInto = [this](State state) {
        return Transition{kReactionTimerInputPause, state, [this] { onPause(); }};
    };
    const auto resumingInto = [this](State state) {
        return Transition{kReactionTimerInputResumeStart, state, [this] { onResume(); }};
    };

    // An input that a state does not list has no effect there. Reset is listed in all five.
    return {
        .initialState = kReactionTimerStateStoped,
        .states{
            {.name = kReactionTimerStateStoped, .transitionTable{starting, resetting}},
            {.name = kReactionTimerStateStarted,
             .transitionTable{pausingInto(kReactionTimerStateStartedPaused), reaching, stopping, resetting}},
            {.name = kReactionTimerStateGoal,
             .transitionTable{pausingInto(kReactionTimerStateGoalPaused), stopping, resetting}},
            {.name = kReactionTimerStateStartedPaused,
             .transitionTable{resumingInto(kReactionTimerStateStarted), resetting}},
            {.name = kReactionTimerStateGoalPaused,
             .transitionTable{resumingInto(kReactionTimerStateGoal), resetting}},
        },
    };
}

void ZQReactionTimer::onStart()
{
    times_.startTime = clock_.now();
    // Pauses of an earlier run would otherwise be taken off this one's reaction time.
    times_.pausedTime = {};
    timers_.startTimer(timegoal, [this] { strikeGoal(); });
    dispatch(Phase::start);
}

// After an early strikeGoal() the timer from onStart may still fire. Its input is not listed in
// the goal state, so the goal is not announced twice.
void ZQReactionTimer::onGoal()
{
    // The event goes last, since a listener may destroy the timer.
    timers_.startTimer(timeout, [this] { stop(); });
    dispatch(Phase::goal);
}

void ZQReactionTimer::onStop()
{
    // A time-out left running could stop a later run.
    timers_.stopAllTimers();
    times_.stopTime = clock_.now();
    // With a start at 1000, a goal after 2000 and 500 spent paused, a stop at 3800 gives 300 ms
    // and one at 3300 gives -200.
    times_.reactionTime = times_.stopTime - (times_.startTime + timegoal + times_.pausedTime);
    // Rounding must not make a stop at the goal early, nor a time-out short.
    for (const engine::Milliseconds mark : {engine::Milliseconds::zero(), timeout})
        if (std::chrono::abs(times_.reactionTime - mark) <= engine::kTimeTolerance)
            times_.reactionTime = mark;
    dispatch(Phase::stop);
}

void ZQReactionTimer::onPause()
{
    times_.pauseStartTime = clock_.now();
    timers_.pauseAllTimers();
}

void ZQReactionTimer::onResume()
{
    // Adds to the total, since a run can be paused more than once: pauses of 200 and 300 ms make
    // 500.
    times_.pausedTime += clock_.now() - times_.pauseStartTime;
    timers_.resumeAllTimers();
}

void ZQReactionTimer::onReset()
{
    // Clears the last result as well, and no event is sent.
    times_ = {};
    timers_.stopAllTimers();
}

void ZQReactionTimer::dispatch(Phase phase)
{
    bus_.dispatch(ReactionTimerEvent{.target = this,
                                     .phase = phase,
                                     .startTime = times_.startTime,
                                     .stopTime = times_.stopTime,
                                     .reactionTime = times_.reactionTime});
}

} // namespace zq
