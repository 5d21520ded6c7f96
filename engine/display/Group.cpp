/*
 * Keeps each child's parent link in step with the slot that owns it, and passes painting, bounds,
 * hit tests and removal down the tree. The order of `children_` is the drawing order, so painting
 * walks it forwards and hit testing backwards, to report the topmost child first. A child comes in
 * through `adopt` and leaves alive through `detach`, which `reorder` uses as well.
 */
#include "engine/display/Group.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cstddef>
#include <ranges>

namespace engine {

std::unique_ptr<DisplayObject> Group::detach(DisplayObject& child)
{
    require(child.parent_ == this, "The display object is not a child of this group");
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    // Moved out first, so that erasing drops an empty slot and the child lives on.
    auto detached = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    invalidate();
    return detached;
}

void Group::reorder(DisplayObject& child, std::size_t index)
{
    auto moved = detach(child);
    // `detach` has cleared the link, and the insertion below bypasses `adopt`.
    child.parent_ = this;
    // The index counts without the child: in A, B, C, moving A to 1 gives B, A, C. A larger index
    // ends on top.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(moved));
}

void Group::removeChildren()
{
    // The children of a removed group are removed already, and go with it.
    while (!isRemoved() && !children_.empty())
        children_.back()->removeSelf();
}

std::optional<Bounds> Group::boundsUnder(const Transform& transform) const
{
    std::optional<Bounds> all;
    for (const auto& child : children_)
        if (const auto bounds = child->boundsUnder(transform * child->transformToParent()))
            all = all ? all->united(*bounds) : *bounds;
    return all;
}

void Group::paint(const Painter& painter) const
{
    for (const auto& child : children_)
        child->draw(painter);
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child)
{
    require(child && !child->isRemoved(), "Cannot insert a display object that is absent or removed");
    DisplayObject& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    // A child that joins a removed group is retired at once.
    if (isRemoved())
        adopted.retire();
    invalidate();
    return adopted;
}

void Group::hitTestContent(Point local, std::vector<DisplayObject*>& hits)
{
    for (const auto& child : children_ | std::views::reverse)
        child->hitTest(local, hits);
}

void Group::retire()
{
    DisplayObject::retire();
    // Walking a copy lets a child's onRemoved remove its siblings.
    std::vector<Weak<DisplayObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.emplace_back(*child);
    for (const auto& child : children)
        if (child)
            child->retire();
}

} // namespace engine
