#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Events.h"
#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Assets.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Group;
class Painter;
class Stage;

enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

/// Anything in the display tree. Position, scale, rotation, alpha and visibility are inherited
/// from the groups above it.
///
/// A group owns its children. `removeSelf` ends an object's lifetime at once, so that `Weak`
/// pointers turn null and its listeners, tweens and guarded callbacks fall silent, but it is
/// destroyed only when the current dispatch is over. A callback may therefore remove the very
/// object or scene that called it.
class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// A name by which the object can be found. It means nothing to the engine.
    [[nodiscard]] const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    // Placement. The position is that of the reference point, in the parent's coordinates.

    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    void setPosition(Point position) { change(position_, position); }
    void setX(double x) { change(position_.x, x); }
    void setY(double y) { change(position_.y, y); }
    void translate(Point offset) { setPosition(position_ + offset); }

    /// A negative scale mirrors.
    [[nodiscard]] double xScale() const { return scale_.x; }
    [[nodiscard]] double yScale() const { return scale_.y; }
    void setXScale(double scale) { change(scale_.x, scale); }
    void setYScale(double scale) { change(scale_.y, scale); }
    void setScale(double scale) { change(scale_, {scale, scale}); }

    /// In degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }

    /// The reference point is also the pivot. It starts at the origin, which is a shape's centre.
    /// Choosing another reads the bounds of this moment and moves nothing on screen.
    void setReferencePoint(ReferencePoint point);
    /// The same for any point in the object's own coordinates.
    void setReference(Point local);
    [[nodiscard]] Point reference() const { return reference_; }

    /// Absent unless it was set. The engine only keeps it, for whatever moves the object.
    [[nodiscard]] std::optional<Point> linearVelocity() const { return linearVelocity_; }
    void setLinearVelocity(Point velocity) { linearVelocity_ = velocity; }

    // Size. Hidden children count, and masks do not.

    /// A shape has a size of its own, apart from its scale. Anything else is as large as its
    /// scaled content and is scaled to reach another size, unless it is empty.
    [[nodiscard]] virtual Size size() const;
    virtual void setSize(Size size);
    [[nodiscard]] double width() const { return size().width; }
    [[nodiscard]] double height() const { return size().height; }
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    /// In the object's own coordinates. An empty group has none.
    [[nodiscard]] std::optional<Bounds> localBounds() const { return boundsUnder({}); }
    /// On the screen, in content units. An empty group has the point at its origin.
    [[nodiscard]] Bounds contentBounds() const;
    [[nodiscard]] double contentWidth() const { return contentBounds().width(); }
    [[nodiscard]] double contentHeight() const { return contentBounds().height(); }

    [[nodiscard]] Point localToContent(Point local) const { return transformToContent().apply(local); }
    [[nodiscard]] Point contentToLocal(Point content) const;

    // Look.

    /// From 0 to 1.
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible and not wholly faded, whatever its ancestors are.
    [[nodiscard]] bool isShown() const { return visible_ && alpha_ > 0; }

    /// The mask is centred on the object's origin and turns with it. Outside it nothing is drawn
    /// or touched.
    void setMask(std::optional<Mask> mask);
    [[nodiscard]] const std::optional<Mask>& mask() const { return mask_; }
    /// Everywhere, without a mask.
    [[nodiscard]] bool maskIsOpenAt(Point local) const;
    [[nodiscard]] double maskX() const { return maskPosition_.x; }
    [[nodiscard]] double maskY() const { return maskPosition_.y; }
    [[nodiscard]] double maskScaleX() const { return maskScale_.x; }
    [[nodiscard]] double maskScaleY() const { return maskScale_.y; }
    [[nodiscard]] double maskRotation() const { return maskRotation_; }
    void setMaskX(double x) { change(maskPosition_.x, x); }
    void setMaskY(double y) { change(maskPosition_.y, y); }
    void setMaskScaleX(double scale) { change(maskScale_.x, scale); }
    void setMaskScaleY(double scale) { change(maskScale_.y, scale); }
    void setMaskRotation(double degrees) { change(maskRotation_, degrees); }

    // Events.

    /// Where `TouchEvent` and the object's other events arrive.
    [[nodiscard]] EventBus& events() { return events_; }
    [[nodiscard]] const EventBus& events() const { return events_; }

    /// A hit-testable object is touched even while it is hidden or its alpha is 0.
    [[nodiscard]] bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }
    /// Keeps every touch on this object from what lies below.
    void consumeTouches();

    /// From its next event on, the touch comes to this object only. The latest capture wins.
    void captureTouch(TouchId touch);
    /// Does nothing unless this object holds the touch.
    void releaseTouch(TouchId touch);

    // Lifetime.

    [[nodiscard]] Group* parent() const { return parent_; }
    void toFront();
    void toBack();

    /// Takes the object and all in it off the display for good. Removing it twice is harmless.
    void removeSelf();
    [[nodiscard]] bool isRemoved() const { return lifetime_.hasEnded(); }
    [[nodiscard]] const Lifetime& lifetime() const { return lifetime_; }

    /// Holds a subscription until the object is removed.
    void keep(Subscription subscription);
    /// A callable that forwards to `callback` until the object is removed.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return lifetime_.guard(std::move(callback));
    }

protected:
    DisplayObject() = default;

    /// Sets a member that shows on screen, and asks for a redraw if that changed it.
    template <typename Value>
    void change(Value& member, const Value& value)
    {
        if (member == value)
            return;
        member = value;
        invalidate();
    }
    void invalidate();

    /// The bounds of the content, mapped from the object's own coordinates by `transform`.
    [[nodiscard]] virtual std::optional<Bounds> boundsUnder(const Transform& transform) const = 0;
    /// Draws the content in the object's own coordinates.
    virtual void paint(const Painter& painter) const = 0;
    /// Called once, when the object or one of its ancestors is removed.
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class Stage;

    [[nodiscard]] virtual Stage* asStage() { return nullptr; }
    [[nodiscard]] Stage* findStage();
    [[nodiscard]] Transform transformToParent() const;
    [[nodiscard]] Transform transformToContent() const;
    [[nodiscard]] Transform maskTransform() const;

    void draw(const Painter& parentPainter) const;
    /// Appends the shapes under a point of the parent's coordinates, topmost first.
    void hitTest(Point point, std::vector<DisplayObject*>& hits);
    virtual void hitTestContent(Point local, std::vector<DisplayObject*>& hits);
    [[nodiscard]] virtual bool fadesAsWhole() const { return false; }
    virtual void retire();

    Group* parent_ = nullptr;
    Point position_;
    Point reference_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool hitTestable_ = false;
    std::optional<Mask> mask_;
    Point maskPosition_;
    Point maskScale_{1, 1};
    double maskRotation_ = 0;
    std::optional<Point> linearVelocity_;
    std::string id_;
    EventBus events_;
    std::vector<Subscription> subscriptions_;
    Lifetime lifetime_;
};

} // namespace engine
