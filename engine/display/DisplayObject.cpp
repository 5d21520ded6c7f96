#include "engine/display/DisplayObject.h"

#include "engine/display/Painter.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void DisplayObject::setReferencePoint(ReferencePoint point)
{
    const Bounds bounds = localBounds().value_or(Bounds{});
    // The nine points are declared row by row.
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    setReference({std::lerp(bounds.left, bounds.right, column / 2.0),
                  std::lerp(bounds.top, bounds.bottom, row / 2.0)});
}

void DisplayObject::setReference(Point local)
{
    position_ = transformToParent().apply(local);
    reference_ = local;
}

Size DisplayObject::size() const
{
    const Size content = localBounds().value_or(Bounds{}).size();
    return {content.width * std::abs(scale_.x), content.height * std::abs(scale_.y)};
}

void DisplayObject::setSize(Size size)
{
    const Size content = localBounds().value_or(Bounds{}).size();
    if (content.width > 0)
        setXScale(std::copysign(size.width / content.width, scale_.x));
    if (content.height > 0)
        setYScale(std::copysign(size.height / content.height, scale_.y));
}

Bounds DisplayObject::contentBounds() const
{
    const Transform toContent = transformToContent();
    return boundsUnder(toContent).value_or(Bounds::at(toContent.origin, {}));
}

Point DisplayObject::contentToLocal(Point content) const
{
    const auto toLocal = transformToContent().inverse();
    return toLocal ? toLocal->apply(content) : reference_;
}

void DisplayObject::setAlpha(double alpha)
{
    change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible && parent_)
        parent_->invalidate();
}

void DisplayObject::setMask(std::optional<Mask> mask)
{
    mask_ = std::move(mask);
    invalidate();
}

void DisplayObject::consumeTouches()
{
    events_.listen<TouchEvent>([](const TouchEvent&) { return true; });
}

void DisplayObject::captureTouch(TouchId touch)
{
    if (Stage* stage = findStage())
        if (const auto finger = stage->fingers_.find(touch); finger != stage->fingers_.end())
            finger->second.holder = *this;
}

void DisplayObject::releaseTouch(TouchId touch)
{
    if (Stage* stage = findStage())
        if (const auto finger = stage->fingers_.find(touch); finger != stage->fingers_.end())
            if (finger->second.holder.get() == this)
                finger->second.holder = {};
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->reorder(*this, parent_->children_.size() - 1);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->reorder(*this, 0);
}

void DisplayObject::removeSelf()
{
    if (isRemoved())
        return;
    if (parent_) {
        Group* root = parent_;
        while (root->parent_)
            root = root->parent_;
        root->removed_.push_back(parent_->detach(*this));
    }
    retire();
}

void DisplayObject::keep(Subscription subscription)
{
    if (!isRemoved())
        subscriptions_.push_back(std::move(subscription));
}

void DisplayObject::invalidate()
{
    // What happens inside a hidden object needs no redraw.
    for (DisplayObject* object = this; object && object->visible_; object = object->parent_)
        if (!object->parent_)
            if (Stage* stage = object->asStage())
                stage->changed_ = true;
}

Stage* DisplayObject::findStage()
{
    return parent_ ? parent_->findStage() : asStage();
}

Transform DisplayObject::transformToParent() const
{
    return Transform::place(position_, scale_, rotation_, reference_);
}

Transform DisplayObject::transformToContent() const
{
    return parent_ ? parent_->transformToContent() * transformToParent() : transformToParent();
}

Transform DisplayObject::maskTransform() const
{
    return Transform::place(maskPosition_, maskScale_, maskRotation_);
}

bool DisplayObject::maskIsOpenAt(Point local) const
{
    if (!mask_)
        return true;
    const auto toMask = maskTransform().inverse();
    if (!toMask)
        return false;
    const Point point = toMask->apply(local);
    const double u = point.x / mask_->size.width + 0.5;
    const double v = point.y / mask_->size.height + 0.5;
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1))
        return false;
    if (!mask_->texture)
        return true;
    const Size pixels = mask_->texture->pixelSize();
    return mask_->texture->isOpenAt(static_cast<int>(u * pixels.width), static_cast<int>(v * pixels.height));
}

void DisplayObject::draw(const Painter& parentPainter) const
{
    if (!isShown())
        return;
    const bool asWhole = fadesAsWhole() && alpha_ < 1;
    const Painter painter = parentPainter.nested(transformToParent(), asWhole ? 1 : alpha_);
    if (!mask_ && !asWhole) {
        paint(painter);
        return;
    }

    const auto content = localBounds();
    if (!content)
        return;
    const Mask* window = mask_ ? &*mask_ : nullptr;
    if (const auto layer = painter.layerFor(*content, asWhole ? alpha_ : 1, window, maskTransform())) {
        paint(painter.begin(*layer));
        painter.end(*layer);
    }
}

void DisplayObject::hitTest(Point point, std::vector<DisplayObject*>& hits)
{
    if (!isShown() && !hitTestable_)
        return;
    if (const auto toLocal = transformToParent().inverse()) {
        const Point local = toLocal->apply(point);
        if (maskIsOpenAt(local))
            hitTestContent(local, hits);
    }
}

void DisplayObject::hitTestContent(Point local, std::vector<DisplayObject*>& hits)
{
    if (const auto bounds = localBounds(); bounds && bounds->contains(local))
        hits.push_back(this);
}

void DisplayObject::retire()
{
    lifetime_.end();
    events_.clear();
    subscriptions_.clear();
    onRemoved();
}

} // namespace engine
