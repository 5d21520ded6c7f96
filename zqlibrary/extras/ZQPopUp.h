#pragma once

#include "engine/display/Group.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zq {

/// Shows one view at a time as a modal pop-up, on a veil that swallows every touch.
///
///     popUp.define("Reward", [](const std::any& coins) { return std::make_unique<RewardView>(coins); });
///     popUp.openPopUp("Reward", 50);
class ZQPopUp {
public:
    /// What a pop-up shows. It places itself on the screen.
    class View : public engine::Group {
    public:
        /// The pop-up is closing, and the view is about to be removed.
        virtual void clean() {}
    };

    using Factory = std::function<std::unique_ptr<View>(const std::any& parameters)>;

    /// Pop-ups go on top of `layer`, which usually is the engine's foreground.
    ZQPopUp(engine::Group& layer, const ZQScreenDimensions& screen, engine::System& system)
        : layer_{layer}, screen_{screen.bounds()}, system_{system}
    {
    }
    ZQPopUp(const ZQPopUp&) = delete;
    ZQPopUp& operator=(const ZQPopUp&) = delete;
    /// Takes an open pop-up with it, which nobody could close any more.
    ~ZQPopUp();

    /// Says how the view of this name is built. Opening a name without a factory is an `Error`.
    void define(const std::string& moduleName, Factory factory);

    /// Closes the pop-up that is open. A factory that gives no view is reported, and nothing opens.
    void openPopUp(const std::string& moduleName, const std::any& parameters = {});
    /// Calls back afterwards, also when none was open.
    void closePopUp(const std::function<void()>& callback = {});

private:
    struct Shown {
        engine::Weak<engine::Group> group;
        engine::Weak<View> view;
    };

    void replaceShown(Shown next);

    engine::Group& layer_;
    engine::Bounds screen_;
    engine::System& system_;
    std::map<std::string, Factory> factories_;
    Shown shown_;
};

} // namespace zq
