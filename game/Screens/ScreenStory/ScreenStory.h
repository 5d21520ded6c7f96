#pragma once

#include "game/Screens/MenuScreen.h"
#include "game/Screens/ScreenStory/DialogueBox.h"
#include "game/Screens/ScreenStory/StoryConfiguration.h"
#include "zqlibrary/foundation/ZQStateMachine.h"

#include <cstddef>

namespace kelvane {

/// Plays a story line by line, by itself or as fast as the player taps, and then calls back. It
/// ignores the back key.
class ScreenStory : public MenuScreen {
public:
    ScreenStory(const GameContext& context, StoryParams params);

    void willEnter() override { machine_.resetState(); }
    void enter() override;
    void exit() override;

private:
    enum class Input { kInputNext };
    /// A state for each line, by its index, and a final one after them.
    using Machine = ZQStateMachine<std::size_t, Input>;

    [[nodiscard]] Machine::Description describe();
    void showLine(std::size_t index);
    void next() { machine_.transitionWithInput(Input::kInputNext); }
    void nextButtonEvent();

    std::vector<Story::Line> lines_;
    std::function<void()> callback_;
    Character* character_ = nullptr;
    DialogueBox* dialogueBox_ = nullptr;
    engine::Button* nextButton_ = nullptr;
    ZQTimerControls timers_{zq().timer};
    Machine machine_{describe()};
};

} // namespace kelvane
