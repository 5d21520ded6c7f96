#include "zqlibrary/foundation/ZQStateMachine.h"

#include <gmock/gmock.h>

#include <string>

namespace zq {
namespace {

using testing::ElementsAre;
using Machine = ZQStateMachine<char, std::string, int>;

struct ZQStateMachineTest : testing::Test {
    std::vector<std::string> log;
    std::unique_ptr<Machine> machine;

    /// An action that notes its name, the current state and its parameter.
    Machine::Action note(const std::string& name)
    {
        return [this, name](int parameter) {
            log.push_back(name + ' ' + machine->state() + std::to_string(parameter));
        };
    }

    void build(std::vector<Machine::StateRecord> states)
    {
        machine = std::make_unique<Machine>(
            Machine::Description{.initialState = 'A', .initialParameters = 9, .states = std::move(states)});
    }
};

TEST_F(ZQStateMachineTest, RunsExitTransitionAndEntryInOrderWithTheSameParameters)
{
    build({{'A', note("enter"), note("exit"), {{"go", 'B', note("move")}}},
           {'B', note("enter"), note("exit")}});
    EXPECT_EQ(machine->state(), 'A');
    machine->transitionWithInput("unknown");
    machine->transitionWithInput("go", 1);
    machine->transitionWithInput("go", 2);
    machine->setState('B', {}, 3);
    machine->resetState();

    EXPECT_THAT(log,
                ElementsAre("exit A1", "move A1", "enter B1", "exit B3", "enter B3", "exit B9", "enter A9"));
    EXPECT_THROW(machine->loadState('Z'), engine::Error);
}

TEST_F(ZQStateMachineTest, ATransitionInsideAnActionEndsBeforeTheOuterOneGoesOn)
{
    build({{.name = 'A', .transitionTable = {{"go", 'B', [&] { machine->setState('C'); }}}},
           {.name = 'B', .onEnter = note("enter")},
           {.name = 'C', .onEnter = note("enter")}});
    machine->transitionWithInput("go", 1);
    EXPECT_THAT(log, ElementsAre("enter C0", "enter B1"));
}

TEST_F(ZQStateMachineTest, AnyActionMayDestroyTheMachine)
{
    for (const std::size_t last : {1, 2, 3}) {
        log.clear();
        const auto action = [&, name = std::string(40, 'x')] {
            if (log.size() + 1 == last)
                machine.reset();
            log.push_back(name);
        };
        build({{.name = 'A', .onExit = action, .transitionTable = {{"go", 'B', action}}}, {'B', action}});
        machine->transitionWithInput("go");
        EXPECT_EQ(log.size(), last);
    }
}

} // namespace
} // namespace zq
