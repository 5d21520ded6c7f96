#pragma once

#include "engine/display/DisplayObject.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Owns other display objects and draws them in order, the last on top. It is touched through its
/// children. Composite things such as widgets and screens derive from it.
class Group : public DisplayObject {
public:
    Group() = default;

    /// Makes a child on top of the others.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T& add(Arguments&&... arguments)
    {
        return insert(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes a child on top of the others. Null is an `Error`.
    template <std::derived_from<DisplayObject> T>
    T& insert(std::unique_ptr<T> child)
    {
        return static_cast<T&>(adopt(std::move(child)));
    }

    /// The same, and places it.
    template <std::derived_from<DisplayObject> T>
    T& insert(std::unique_ptr<T> child, Point position)
    {
        T& inserted = insert(std::move(child));
        inserted.setPosition(position);
        return inserted;
    }

    /// Takes a child out alive, to be inserted somewhere else.
    [[nodiscard]] std::unique_ptr<DisplayObject> detach(DisplayObject& child);
    /// Moves a child to a place in the drawing order; 0 is the bottom.
    void reorder(DisplayObject& child, std::size_t index);
    void removeChildren();

    [[nodiscard]] const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    /// Normally each child inherits the alpha and shows through the others. A group that fades as
    /// a whole is drawn first and faded afterwards, which costs more.
    void setFadesAsWhole(bool whole) { change(fadesAsWhole_, whole); }

    /// A button asks the groups above it whenever its finger moves. A group that scrolls captures
    /// the touch and returns true once the move is a drag.
    virtual bool takeOverTouch(const TouchEvent& /*touch*/) { return false; }

protected:
    [[nodiscard]] std::optional<Bounds> boundsUnder(const Transform& transform) const override;
    void paint(const Painter& painter) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);
    void hitTestContent(Point local, std::vector<DisplayObject*>& hits) override;
    [[nodiscard]] bool fadesAsWhole() const override { return fadesAsWhole_; }
    void retire() override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    /// At the root of a tree: what was removed from it and waits to be destroyed.
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    bool fadesAsWhole_ = false;
};

} // namespace engine
