#pragma once

#include "engine/widgets/Button.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

class ZQUI;

/// One push button per state, of which one shows: a check box, a switch, an indicator. Pressing it
/// changes nothing by itself; the state's callback decides.
class ZQStateButton : public engine::Group {
public:
    /// What a state stands for: `true`, "selected".
    using Value = std::variant<bool, std::string>;
    /// Names a state by its position, counted from 1, or by its value.
    using Selector = std::variant<int, bool, std::string>;

    struct State {
        std::optional<Value> state;
        engine::Button::Options button;
    };

    struct Options {
        std::vector<State> states;
        Selector initialState = 1; ///< The first state shows if this names none.
    };

    struct SteppingOptions {
        std::vector<std::unique_ptr<engine::DisplayObject>> buttons;     ///< At least two.
        std::vector<std::unique_ptr<engine::DisplayObject>> buttonsOver; ///< Their pressed looks.
        std::vector<std::function<void()>> onPressArray;
        std::vector<std::function<void()>> onReleaseArray;
        int defaultVisible = 1;
    };

    explicit ZQStateButton(Options options);

    [[nodiscard]] static std::unique_ptr<ZQStateButton> newButton(Options options);
    /// A simpler kind, made of image buttons, that steps to its next look at every release.
    [[nodiscard]] static std::unique_ptr<engine::Group> create(ZQUI& ui, SteppingOptions options);

    [[nodiscard]] const Selector& initialState() const { return initialState_; }
    [[nodiscard]] const std::vector<engine::Button*>& buttons() const { return buttons_; }
    /// The value of each state, in the order of the buttons.
    [[nodiscard]] const std::vector<std::optional<Value>>& states() const { return states_; }

    [[nodiscard]] std::optional<Value> currentState() const;
    [[nodiscard]] bool isInState(const Value& value) const { return currentState() == value; }
    /// 0 when there are no states.
    [[nodiscard]] int currentStateIndex() const { return currentStateIndex_; }
    /// Null when there are no states.
    [[nodiscard]] engine::Button* currentStateButton() const;

    /// Does nothing when there is no such state.
    void setState(const Selector& state);
    /// Both wrap round.
    void goToNextState();
    void goToPreviousState();

    /// Clears the callbacks of every button.
    void removeTouchListeners();

private:
    [[nodiscard]] int stateCount() const { return static_cast<int>(buttons_.size()); }
    [[nodiscard]] int positionOf(const Selector& state) const;

    Selector initialState_;
    std::vector<engine::Button*> buttons_;
    std::vector<std::optional<Value>> states_;
    int currentStateIndex_ = 0;
};

} // namespace zq
