#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zq {

class ZQStage;

/// On the global bus. An item is announced while it is on display: before it joins the stage's
/// items, and before it leaves them.
struct ZQStageEvent {
    enum class Phase { add, remove, lowBuffer };

    Phase phase = Phase::add;
    engine::DisplayObject* item = nullptr; ///< Null for `lowBuffer`.
    ZQStage* target = nullptr;
};

/// Streams items into a group that scrolls past the screen. The caller buffers the items to come,
/// each with a trigger point. Every update creates those whose point has come into a frame around
/// the screen, and removes those that have left it. Once the group is removed, updates do nothing.
class ZQStage {
public:
    using Operation = std::function<void(ZQStage&)>;

    struct ItemParams {
        /// Makes the item and places it. Its position is taken for its centre.
        std::function<std::unique_ptr<engine::DisplayObject>(const ItemParams&)> newItem;
        /// In the group's coordinates.
        double triggerX = 0;
        double triggerY = 0;
        /// How many ticks the item waits after its point was first found in the frame.
        std::optional<int> triggerTick;
        /// When that was. The stage fills it in.
        std::optional<int> startingTick;
    };

    /// What is left out stays as it is.
    struct Configuration {
        std::optional<bool> shouldAddItemOnUpdate;    ///< At first true.
        std::optional<std::size_t> minimumBufferSize; ///< Below it the buffer is low. At first 0.
        /// The frame's edges in content coordinates, at first 30 units outside the screen's.
        std::optional<double> stageOffsetLeft;
        std::optional<double> stageOffsetRight;
        std::optional<double> stageOffsetTop;
        std::optional<double> stageOffsetBottom;
        Operation addNewItemParamsToBuffer;
        Operation onFinish;
    };

    struct Options {
        engine::Group& group;
        Operation addItemParamsToBuffer;
        Configuration configuration;
    };

    /// A low buffer is already reported from here.
    ZQStage(engine::EventBus& bus, const ZQScreenDimensions& screen, const Options& options);
    ZQStage(const ZQStage&) = delete;
    ZQStage& operator=(const ZQStage&) = delete;

    /// Kept for the caller. The stage never calls it.
    Operation addItemParamsToBuffer;
    /// Called to refill a low buffer.
    Operation addNewItemParamsToBuffer;
    Operation onFinish;

    /// Empties the buffer too.
    void setConfiguration(const Configuration& configuration);
    void init() { update(); }
    /// Removes, refills and inserts, in that order. Without a tick it counts one on.
    void update(std::optional<int> tick = std::nullopt);
    /// Calls `onFinish`, and clears the stage.
    void finish();
    [[nodiscard]] int tick() const { return tick_; }

    // The buffer.

    [[nodiscard]] const std::vector<ItemParams>& itemParamsBuffer() const { return buffer_; }
    void addParamsToBuffer(ItemParams params) { buffer_.push_back(std::move(params)); }
    void clearBuffer() { buffer_.clear(); }
    /// Reports a low buffer and has it refilled.
    void updateBuffer();

    // The items. The group owns them, and one that someone else removes drops out unannounced.

    /// Oldest first.
    [[nodiscard]] std::vector<engine::DisplayObject*> items() const;
    /// Null on an empty stage.
    [[nodiscard]] engine::DisplayObject* firstItem() const;
    [[nodiscard]] engine::DisplayObject* lastItem() const;

    /// Only makes the item and inserts it into the group. Null when the group is gone.
    engine::DisplayObject* addItem(const ItemParams& params);
    void addItemToStage(const ItemParams& params);
    /// Only takes the item off the display.
    static void removeItem(engine::DisplayObject& item) { item.removeSelf(); }
    /// Ignores an object that is not one of the items.
    void removeItemFromStage(engine::DisplayObject& item);
    void removeItemOnUpdate(engine::DisplayObject& item) { itemsToRemove_.emplace_back(item); }
    /// Empties the buffer too.
    void removeAllItemsFromStage();

    // The frame.

    /// A point `p` of the group lies on the screen at `p - getStageOffset()`.
    [[nodiscard]] engine::Point getStageOffset() const;
    /// The frame's edges count as inside.
    [[nodiscard]] bool itemParamsIsInFrame(const ItemParams& params) const;
    /// Starts the wait of an item that has a `triggerTick`.
    [[nodiscard]] bool shouldInsertItemWithParams(ItemParams& params) const;
    /// An item that only touches the frame is outside.
    [[nodiscard]] bool shouldRemoveItem(const engine::DisplayObject& item) const;

    // The events.

    void dispatchStageEvent(ZQStageEvent event);
    void dispatchAddItemStageEvent(engine::DisplayObject& item);
    void dispatchRemoveItemStageEvent(engine::DisplayObject& item);
    void dispatchLowBufferItemStageEvent();

private:
    struct Item {
        engine::Weak<engine::DisplayObject> object;
        bool isLeaving = false; ///< Announced already, so a listener cannot remove it a second time.
    };

    void removeMarkedItems();
    void insertDueItems();

    engine::EventBus& bus_;
    engine::Weak<engine::Group> group_;
    engine::Bounds frame_;
    bool shouldAddItemOnUpdate_ = true;
    std::size_t minimumBufferSize_ = 0;
    int tick_ = 0;
    std::vector<Item> items_;
    std::vector<engine::Weak<engine::DisplayObject>> itemsToRemove_;
    std::vector<ItemParams> buffer_;
};

} // namespace zq
