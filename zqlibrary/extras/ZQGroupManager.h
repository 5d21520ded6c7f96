#pragma once

#include "engine/display/Group.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zq {

/// The content of a big map: a group that holds only those of its elements which lie within 100
/// units of the screen. Its bounds span all of them, created or not.
class ZQGroupManager : public engine::Group {
public:
    struct Element {
        /// The top left corner of the element's area, and also where its object is placed.
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        std::function<std::unique_ptr<engine::DisplayObject>(const Element&)> create;
        /// Takes the object that `create` made off the display.
        std::function<void(const Element&, engine::DisplayObject&)> destroy =
            [](const Element&, engine::DisplayObject& object) { object.removeSelf(); };
        /// Whether the object goes in front of the others, and not behind them.
        bool isForeground = false;
    };
    struct Options {
        std::vector<Element> elements;
    };

    ZQGroupManager(const ZQScreenDimensions& screen, engine::System& system, Options options);

    /// Hears the touches on the group's objects, and those that a big scroller passes on.
    std::function<bool(const engine::TouchEvent&)> touch;

    /// Measures the elements and creates those near the screen. The constructor has done it once.
    void initialize();
    [[nodiscard]] bool isOutOfScreen(const Element& element) const;
    /// Of the area that all elements span.
    [[nodiscard]] double getWidth() const { return span_.width(); }
    [[nodiscard]] double getHeight() const { return span_.height(); }

    // The answers to a big scroller's callbacks, which allow everything.

    [[nodiscard]] bool onStartMoving() const { return true; }
    [[nodiscard]] bool onStopMoving() const { return true; }
    /// Creates the elements that have come near the screen and destroys those that have left.
    bool onMoving();

private:
    struct Slot {
        Element element;
        /// An object that someone else removes is not made again until its element has been away.
        std::optional<engine::Weak<engine::DisplayObject>> object;
    };

    void refresh(Slot& slot);

    engine::System& system_;
    engine::Bounds nearScreen_;
    std::vector<Slot> slots_;
    engine::Bounds span_;
    engine::Weak<engine::DisplayObject> spanRect_;
};

} // namespace zq
