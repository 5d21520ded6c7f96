/*
 * Turns buffered parameters into items once their trigger points lie in a frame around the screen,
 * and takes the items away when they lie outside it. `update` drives this: it removes, has a low
 * buffer refilled, and then inserts what is due. Listeners and callbacks may call back into the
 * stage along the way, so lists and callbacks are copied or taken out before use. The group and
 * its items are held weakly, since others may remove them.
 */
#include "zqlibrary/extras/ZQStage.h"

#include <algorithm>
#include <utility>

namespace zq {

using engine::DisplayObject;
using engine::Point;

namespace {

constexpr double kFrameMargin = 30;

} // namespace

ZQStage::ZQStage(engine::EventBus& bus, const ZQScreenDimensions& screen, const Options& options)
    : addItemParamsToBuffer{options.addItemParamsToBuffer},
      bus_{bus},
      group_{options.group},
      frame_{screen.screenLeft - kFrameMargin, screen.screenTop - kFrameMargin,
             screen.screenRight + kFrameMargin, screen.screenBottom + kFrameMargin}
{
    setConfiguration(options.configuration);
}

void ZQStage::setConfiguration(const Configuration& configuration)
{
    clearBuffer();
    shouldAddItemOnUpdate_ = configuration.shouldAddItemOnUpdate.value_or(shouldAddItemOnUpdate_);
    minimumBufferSize_ = configuration.minimumBufferSize.value_or(minimumBufferSize_);
    frame_ = {
        .left = configuration.stageOffsetLeft.value_or(frame_.left),
        .top = configuration.stageOffsetTop.value_or(frame_.top),
        .right = configuration.stageOffsetRight.value_or(frame_.right),
        .bottom = configuration.stageOffsetBottom.value_or(frame_.bottom),
    };
    if (configuration.addNewItemParamsToBuffer)
        addNewItemParamsToBuffer = configuration.addNewItemParamsToBuffer;
    if (configuration.onFinish)
        onFinish = configuration.onFinish;
    // Comes last, so that a refill already meets the new limit, frame and callback.
    updateBuffer();
}

void ZQStage::update(std::optional<int> tick)
{
    tick_ = tick.value_or(tick_ + 1);
    removeMarkedItems();
    for (DisplayObject* item : items())
        if (shouldRemoveItem(*item))
            removeItemFromStage(*item);
    updateBuffer();
    if (shouldAddItemOnUpdate_)
        insertDueItems();
}

void ZQStage::finish()
{
    // Called through a copy, so that the callback may replace `onFinish` while it runs. The items
    // are still on the stage at this point.
    if (const auto operation = onFinish)
        operation(*this);
    removeAllItemsFromStage();
}

// The buffer.

void ZQStage::updateBuffer()
{
    // With the minimum at its initial 0 no size is below it, so there is neither an event nor a
    // refill until a minimum is configured.
    if (!group_ || buffer_.size() >= minimumBufferSize_)
        return;
    dispatchLowBufferItemStageEvent();
    // A copy, because a refill may put another in its place.
    if (const auto refill = addNewItemParamsToBuffer)
        refill(*this);
}

void ZQStage::insertDueItems()
{
    // Listeners may change the buffer. What they add waits for the next update.
    std::size_t index = 0;
    // The index stays put after an insertion, because the next entry has moved into its place. If
    // the second of three entries is due, the third is tested at index 1 as well.
    for (std::size_t untested = buffer_.size(); untested > 0 && index < buffer_.size() && group_;
         --untested) {
        const auto params = buffer_.begin() + static_cast<std::ptrdiff_t>(index);
        if (shouldInsertItemWithParams(*params)) {
            // Taken out of the buffer before the item is made, because a listener that changes the
            // buffer would leave `params` pointing nowhere.
            const ItemParams due = std::move(*params);
            buffer_.erase(params);
            addItemToStage(due);
        } else {
            ++index;
        }
    }
}

// The items.

std::vector<DisplayObject*> ZQStage::items() const
{
    std::vector<DisplayObject*> alive;
    for (const auto& item : items_)
        if (item.object)
            alive.push_back(item.object.get());
    return alive;
}

DisplayObject* ZQStage::firstItem() const
{
    const auto all = items();
    return all.empty() ? nullptr : all.front();
}

DisplayObject* ZQStage::lastItem() const
{
    const auto all = items();
    return all.empty() ? nullptr : all.back();
}

DisplayObject* ZQStage::addItem(const ItemParams& params)
{
    engine::Group* group = group_.get();
    return group ? &group->insert(params.newItem(params)) : nullptr;
}

void ZQStage::addItemToStage(const ItemParams& params)
{
    if (DisplayObject* item = addItem(params)) {
        dispatchAddItemStageEvent(*item);
        // Entries leave `items_` only here. Until then `items` skips those whose object is gone.
        std::erase_if(items_, [](const Item& each) { return !each.object; });
        items_.push_back({*item});
    }
}

void ZQStage::removeItemFromStage(DisplayObject& item)
{
    const auto found = std::ranges::find(items_, &item, [](const Item& each) { return each.object.get(); });
    if (found == items_.end() || std::exchange(found->isLeaving, true))
        return;
    dispatchRemoveItemStageEvent(item);
    removeItem(item);
}

void ZQStage::removeMarkedItems()
{
    // The list is emptied before the loop, so marks that listeners add meanwhile wait for the next
    // call and do not disturb this one.
    for (const auto& item : std::exchange(itemsToRemove_, {}))
        if (item)
            removeItemFromStage(*item);
}

void ZQStage::removeAllItemsFromStage()
{
    removeMarkedItems();
    for (DisplayObject* item : items())
        removeItemFromStage(*item);
    // Done last, so that what listeners buffer during the removals goes too.
    clearBuffer();
}

// The frame.

Point ZQStage::getStageOffset() const
{
    // For an unscaled group at -100 in an unmoved parent, its own position is 0 in local
    // coordinates, and 0 - (-100) gives 100. A point at 150 in the group then lies at 50 on the
    // screen.
    return group_ ? group_->contentToLocal(group_->position()) - group_->position() : Point{};
}

bool ZQStage::itemParamsIsInFrame(const ItemParams& params) const
{
    return frame_.contains(Point{params.triggerX, params.triggerY} - getStageOffset());
}

bool ZQStage::shouldInsertItemWithParams(ItemParams& params) const
{
    if (!itemParamsIsInFrame(params))
        return false;
    if (!params.triggerTick)
        return true;
    // The first tick is kept, even if the point leaves the frame in between. Found at tick 10 with
    // a `triggerTick` of 5, the item is due from tick 15 on, provided its point is in the frame
    // then.
    params.startingTick = params.startingTick.value_or(tick_);
    return *params.triggerTick <= tick_ - *params.startingTick;
}

bool ZQStage::shouldRemoveItem(const DisplayObject& item) const
{
    // An item centred on the frame's edge still reaches inside by half its size, so one placed at
    // its trigger point is not removed as soon as it is created.
    const auto area = engine::Bounds::around(item.position() - getStageOffset(), item.size());
    return area.right <= frame_.left || area.left >= frame_.right || area.bottom <= frame_.top ||
           area.top >= frame_.bottom;
}

// The events.

void ZQStage::dispatchStageEvent(ZQStageEvent event)
{
    // Replaces whatever target the caller has put in.
    event.target = this;
    bus_.dispatch(event);
}

void ZQStage::dispatchAddItemStageEvent(DisplayObject& item)
{
    dispatchStageEvent({.phase = ZQStageEvent::Phase::add, .item = &item});
}

void ZQStage::dispatchRemoveItemStageEvent(DisplayObject& item)
{
    dispatchStageEvent({.phase = ZQStageEvent::Phase::remove, .item = &item});
}

void ZQStage::dispatchLowBufferItemStageEvent()
{
    dispatchStageEvent({.phase = ZQStageEvent::Phase::lowBuffer});
}

} // namespace zq
