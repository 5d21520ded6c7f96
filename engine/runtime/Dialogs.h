#pragma once

#include "engine/core/Color.h"
#include "engine/core/EventBus.h"
#include "engine/core/Events.h"
#include "engine/core/Lifetime.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;
class Group;
class Resources;
class Stage;
class Timers;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    /// Gets the number of the button, counted from 1, after the alert has closed.
    std::function<void(int button)> onAnswer;
};

/// What a phone would show above the program: alerts and the activity indicator. Both keep touches
/// from what lies below, and neither stops the clock.
class Dialogs {
public:
    Dialogs(Stage& stage, Group& layer, const Bounds& screen, const Resources& resources, EventBus& bus,
            const Timers& timers);

    /// Alerts wait their turn. The back key answers with the first button and goes no further.
    void showAlert(Alert alert);
    /// The alert on show, or null.
    [[nodiscard]] const Alert* alert() const { return alerts_.empty() ? nullptr : &alerts_.front(); }

    void setActivityIndicator(bool shown);
    [[nodiscard]] bool isActivityIndicatorShown() const { return static_cast<bool>(indicator_); }

    /// For the views of outside services: above all that the program shows, and below the dialogs.
    [[nodiscard]] Group& serviceLayer() { return serviceLayer_; }

    /// For a page that covers the scenes without their knowing. Until the view is removed, the back
    /// key calls `onBack` and goes no further. Alerts come first, and then the latest such view.
    void captureBackKey(DisplayObject& view, std::function<void()> onBack);

private:
    friend class Engine;

    struct BackKeyHolder {
        Weak<DisplayObject> view;
        std::function<void()> onBack;
    };

    /// Returns whether an alert or a view took the key.
    bool takeKey(const KeyEvent& key);
    void clear();
    Group& showModally(Group& layer, std::unique_ptr<Group> view, Color veil);
    void showNextAlert();
    void answer(int button);

    Stage& stage_;
    Bounds screen_;
    const Resources& resources_;
    EventBus& bus_;
    const Timers& timers_;
    Group& serviceLayer_;
    Group& indicatorLayer_;
    Group& alertLayer_;
    std::deque<Alert> alerts_;
    Weak<Group> indicator_;
    std::vector<BackKeyHolder> backKeyHolders_;
};

} // namespace engine
