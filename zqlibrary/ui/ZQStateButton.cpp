/*
 * Keeps one button per state as a child and shows the one at currentStateIndex_. The lists
 * buttons_ and states_ are filled side by side, so one position, counted from 1, serves both.
 * Changes of state go through setState, which gets a position from positionOf and ignores one out
 * of range. The group that create builds is separate from all this: its buttons hide themselves
 * and show the next on release.
 */
#include "zqlibrary/ui/ZQStateButton.h"

#include "engine/core/Error.h"
#include "zqlibrary/ui/ZQUI.h"

#include <algorithm>

namespace zq {

namespace {

/// The callback of a position, or one that does nothing.
std::function<void()> callbackAt(const std::vector<std::function<void()>>& callbacks, std::size_t index)
{
    // A missing or empty entry becomes an empty lambda, so the handlers can call the result
    // without a check.
    return index < callbacks.size() && callbacks[index] ? callbacks[index] : [] {};
}

} // namespace

ZQStateButton::ZQStateButton(Options options) : initialState_{std::move(options.initialState)}
{
    for (auto& [state, button] : options.states) {
        buttons_.push_back(&add<engine::Button>(std::move(button)));
        states_.push_back(std::move(state));
    }
    // Makes sure that one button shows and the index is valid even if the initial state names
    // nothing.
    setState(1);
    setState(initialState_);
}

std::unique_ptr<ZQStateButton> ZQStateButton::newButton(Options options)
{
    return std::make_unique<ZQStateButton>(std::move(options));
}

std::unique_ptr<engine::Group> ZQStateButton::create(ZQUI& ui, SteppingOptions options)
{
    const std::size_t count = options.buttons.size();
    engine::require(count >= 2 && options.buttonsOver.size() >= count, "");

    auto group = std::make_unique<engine::Group>();
    // The release handlers keep this reference and find buttons by index, so no other child may be
    // put before or between them.
    const auto& buttons = group->children();
    for (std::size_t index = 0; index < count; ++index) {
        const auto pressed = callbackAt(options.onPressArray, index);
        const auto released = callbackAt(options.onReleaseArray, index);
        const auto onPress = [pressed](const engine::TouchEvent&) {
            pressed();
            return true;
        };
        const auto onRelease = [&buttons, index, count, released](const engine::TouchEvent&) {
            buttons[index]->setVisible(false);
            // Wraps round: of three buttons, index 2 leads to 3 % 3 = 0. The callback runs after
            // the switch.
            buttons[(index + 1) % count]->setVisible(true);
            released();
            return true;
        };
        auto& button = group->insert(ui.newImageButton({.defaultSrc = std::move(options.buttons[index]),
                                                        .overSrc = std::move(options.buttonsOver[index]),
                                                        .onPress = onPress,
                                                        .onRelease = onRelease}));
        // A default outside 1 to count leaves all of them hidden.
        button.setVisible(static_cast<int>(index) + 1 == options.defaultVisible);
    }
    return group;
}

std::optional<ZQStateButton::Value> ZQStateButton::currentState() const
{
    return states_.empty() ? std::nullopt : states_[currentStateIndex_ - 1];
}

engine::Button* ZQStateButton::currentStateButton() const
{
    return buttons_.empty() ? nullptr : buttons_[currentStateIndex_ - 1];
}

void ZQStateButton::setState(const Selector& state)
{
    const int position = positionOf(state);
    if (position < 1 || position > stateCount())
        return;

    currentStateIndex_ = position;
    for (engine::Button* button : buttons_)
        button->setVisible(button == currentStateButton());
}

void ZQStateButton::goToNextState()
{
    // With no states this asks for position 1, which setState ignores.
    setState(currentStateIndex_ == stateCount() ? 1 : currentStateIndex_ + 1);
}

void ZQStateButton::goToPreviousState()
{
    setState(currentStateIndex_ == 1 ? stateCount() : currentStateIndex_ - 1);
}

void ZQStateButton::removeTouchListeners()
{
    for (engine::Button* button : buttons_)
        button->setCallbacks({});
}

// Of two states with one value the later counts. A value that no state has gives 0.
int ZQStateButton::positionOf(const Selector& state) const
{
    if (const auto* position = std::get_if<int>(&state))
        return *position;
    const auto* flag = std::get_if<bool>(&state);
    const Value value = flag ? Value{*flag} : Value{std::get<std::string>(state)};
    // Searching from the back makes the distance to rend a position counted from 1: a value held
    // by states 1 and 3 gives 3. A state without a value matches nothing here.
    return static_cast<int>(states_.rend() - std::find(states_.rbegin(), states_.rend(), value));
}

} // namespace zq
