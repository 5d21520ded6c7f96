#pragma once

#include "engine/display/Group.h"

#include <map>
#include <vector>

namespace engine {

class Canvas;

/// The root of the display tree. It routes touches, knows whether the picture has changed, and
/// destroys what was removed once the engine says that it is safe.
class Stage final : public Group {
public:
    /// Touches that no object consumes go to `bus`.
    explicit Stage(EventBus& bus) : bus_{bus} {}

    /// A touch goes to the topmost object under it, up through its parents, on to the objects below
    /// and last to the bus, until a listener consumes it. A captured one goes to its holder only.
    void touch(TouchEvent::Phase phase, TouchId id, Point position, Milliseconds time);
    /// Cancels the touches under way. The rest of their events is dropped.
    void cancelTouches(Milliseconds time);
    /// Whether the finger of an earlier event is still down, whoever holds its touch now.
    [[nodiscard]] bool isUnderWay(const TouchEvent& touch) const;
    /// The shapes that a touch at this point would reach, topmost first.
    [[nodiscard]] std::vector<DisplayObject*> shapesAt(Point position);

    [[nodiscard]] bool hasChanged() const { return changed_; }
    void render(Canvas& canvas, const Transform& toPixels, Size pixels);

    void destroyRemoved();

private:
    friend class DisplayObject;

    struct Finger {
        Point start;
        Point position;
        Weak<DisplayObject> holder;
    };

    [[nodiscard]] Stage* asStage() override { return this; }
    void route(TouchEvent event);

    EventBus& bus_;
    std::map<TouchId, Finger> fingers_;
    bool changed_ = true;
};

} // namespace engine
