/*
 * Drives a story with a state machine whose states are the line numbers. Entering a state shows
 * its line and starts a timer, and either that timer or the button sends the input that leads to
 * the next state. The state after the last line runs the callback.
 */
#include "game/Screens/ScreenStory/ScreenStory.h"

#include <utility>

namespace kelvane {

namespace {

constexpr engine::Milliseconds kLineDelay = 5000ms;

} // namespace

ScreenStory::ScreenStory(const GameContext& context, StoryParams params)
    : MenuScreen{context},
      lines_{std::move(params.story.characterLines)},
      callback_{std::move(params.callback)}
{
    zq().audio.loadSoundGroup(kGeneralSoundGroup);

    addBackground(3);

    // Only the lines and the callback were moved out of `params`, so the character's id can still
    // be read here.
    character_ = &add<Character>(zq(), Character::Options{.id = params.story.characterId});
    character_->setPosition({screen().centerX - 50, screen().centerY});

    dialogueBox_ = &add<DialogueBox>(
        style(), DialogueBox::Options{
                     .boxStyle = 2, .textStyle = 14, .width = 480, .height = 100, .textInset = {40, 40}});
    dialogueBox_->setPosition({screen().centerX, screen().screenBottom - dialogueBox_->contentHeight() / 2});

    nextButton_ = &addButton({.id = "btSkip",
                              .style = 1,
                              .label = "NEXT",
                              .onRelease = [this] { nextButtonEvent(); },
                              .position = {screen().screenRight - 68, screen().screenTop + 39}});
}

// Runs while the members are being initialised, so `lines_` and `callback_` must stay declared
// before `machine_`. Three lines give states 0 to 2 and a final state 3; with no lines, state 0 is
// itself the final one.
ScreenStory::Machine::Description ScreenStory::describe()
{
    Machine::Description description{.initialState = 0};
    for (std::size_t index = 0; index < lines_.size(); ++index)
        description.states.push_back({.name = index,
                                      .onEnter = [this, index] { showLine(index); },
                                      .transitionTable = {{Input::kInputNext, index + 1}}});
    description.states.push_back({.name = lines_.size(), .onEnter = callback_});
    return description;
}

void ScreenStory::enter()
{
    for (const char* music : {kBGMMenu, kBGMIntroGame, kBGMLoopGame})
        zq().audio.stopSound(music);
    zq().audio.playSound(kBGMStory);
    MenuScreen::enter();
}

void ScreenStory::exit()
{
    zq().audio.stopSound(kBGMStory);
    // Otherwise a pending line timer could still advance the story after the scene has been left.
    timers_.stopAllTimers();
    MenuScreen::exit();
}

void ScreenStory::showLine(std::size_t index)
{
    // A tap leaves the old line's timer running. After a tap at 4 seconds it would cut the new
    // line off 1 second later.
    timers_.stopAllTimers();
    dialogueBox_->setText(lines_[index].label);
    character_->setState(lines_[index].characterState);
    if (index + 1 == lines_.size())
        nextButton_->setLabel("GO!");
    timers_.startTimer(kLineDelay, [this] { next(); });
}

void ScreenStory::nextButtonEvent()
{
    playClick();
    next();
}

} // namespace kelvane
