#pragma once

#include "engine/core/Error.h"
#include "engine/core/Lifetime.h"
#include "zqlibrary/foundation/ZQCallback.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace zq {

/// A finite-state machine, described as a table and kept as a member of its owner:
///
///     Machine::Description Door::describe()
///     {
///         return {.initialState = closed,
///                 .states = {
///                     {.name = closed, .transitionTable = {{push, open, [this] { creak(); }}}},
///                     {.name = open, .onEnter = [this] { letIn(); }, .transitionTable = {{pull, closed}}},
///                 }};
///     }
///
/// Actions take `const Parameters&` or nothing. A transition started inside one runs to its end
/// before the outer transition goes on. An action may destroy the machine, which ends the transition.
template <typename State, typename Input, typename Parameters = std::monostate>
class ZQStateMachine {
public:
    using Action = ZQCallback<Parameters>;

    struct Transition {
        Input input;
        State state;
        Action onTransition;
    };

    struct StateRecord {
        State name;
        Action onEnter;
        Action onExit;
        std::vector<Transition> transitionTable;
    };

    struct Description {
        State initialState;
        Parameters initialParameters{};
        std::vector<StateRecord> states;
    };

    /// Stands in the initial state without having entered it: `resetState` does that.
    explicit ZQStateMachine(Description description)
        : description_{std::make_shared<const Description>(std::move(description))}
    {
        loadState(description_->initialState);
    }

    [[nodiscard]] const State& state() const { return current_->name; }

    /// An input that the current state does not list is ignored.
    void transitionWithInput(const Input& input, const Parameters& parameters = {})
    {
        const auto& table = current_->transitionTable;
        if (const auto entry = std::ranges::find(table, input, &Transition::input); entry != table.end())
            setState(entry->state, entry->onTransition, parameters);
    }

    /// Runs the old state's `onExit` and then `onTransition`, makes the new state current and runs
    /// its `onEnter`. So it does when both are the same state.
    void setState(State name, const Action& onTransition = {}, const Parameters& parameters = {})
    {
        const auto held = description_;
        const auto machine = lifetime_.watch();

        exitState(parameters);
        if (machine.expired())
            return;
        onTransition(parameters);
        if (machine.expired())
            return;
        loadState(name);
        enterState(parameters);
    }

    /// Leaves the current state, even one that was never entered, and enters the initial one.
    void resetState() { setState(description_->initialState, {}, description_->initialParameters); }

    /// Makes a state current without running any action.
    void loadState(const State& name)
    {
        const auto found = std::ranges::find(description_->states, name, &StateRecord::name);
        engine::require(found != description_->states.end(),
                        "ERROR : ZQUtil :  loadMachineState - Attempt to transition to nil state.");
        current_ = &*found;
    }

    void enterState(const Parameters& parameters = {}) { run(current_->onEnter, parameters); }
    void exitState(const Parameters& parameters = {}) { run(current_->onExit, parameters); }

private:
    void run(const Action& action, const Parameters& parameters)
    {
        const auto held = description_;
        action(parameters);
    }

    // Shared, so that a running action outlasts a machine that it destroys.
    std::shared_ptr<const Description> description_;
    const StateRecord* current_ = nullptr;
    engine::Lifetime lifetime_;
};

} // namespace zq
