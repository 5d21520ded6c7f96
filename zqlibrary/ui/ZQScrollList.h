#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/foundation/ZQTransition.h"
#include "zqlibrary/ui/ZQAxis.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zq {

/// Sent to an item of a `ZQScrollList`.
struct ZQFocusEvent {
    enum class Phase { got, lost };

    Phase phase = Phase::got;
};

/// A carousel: a row or a column of items, all built up front, that follows a finger.
///
/// In focus mode it always comes to rest with one item on the focus point, and a flick advances by
/// one. In free mode it scrolls between two borders and glides on after the release. Buttons on an
/// item work as usual; a tap elsewhere on it reaches the item as one ended `TouchEvent`.
class ZQScrollList : public engine::Group {
public:
    /// Builds the item of an index, counted from 1.
    using ItemCallback = std::function<std::unique_ptr<engine::DisplayObject>(int)>;

    /// How far in the list's two ends may come, in content coordinates. Absent means unbounded.
    struct Borders {
        std::optional<double> first;  ///< Left or top.
        std::optional<double> second; ///< Right or bottom.
    };

    struct Options {
        int numItems = 0;
        ItemCallback itemCallback;
        std::optional<engine::Mask> mask; ///< The window, centred on the focus point.
        engine::Point center;             ///< The focus point.
        double gap = 0;                   ///< Between neighbouring items.
        std::optional<int> initialFocus;  ///< When absent: the first item, or none in free mode.
        Borders borders;                  ///< For free mode.
        bool freeMode = false;
    };

    /// It glides by the frame events of `bus`, which also gets the taps that hit no item.
    ZQScrollList(engine::EventBus& bus, ZQTransition& transition, ZQAxis axis, const Options& options);

    [[nodiscard]] static std::unique_ptr<ZQScrollList>
    newHorizontalScrollList(engine::EventBus& bus, ZQTransition& transition, const Options& options);
    [[nodiscard]] static std::unique_ptr<ZQScrollList>
    newVerticalScrollList(engine::EventBus& bus, ZQTransition& transition, const Options& options);

    /// The carousel that holds this item, or null.
    [[nodiscard]] static ZQScrollList* of(const engine::DisplayObject& item);

    /// The group that moves. It holds the items in order, and last the rectangle that is touched.
    [[nodiscard]] engine::Group& list() const { return list_; }
    /// The items' centres along the axis, in the list's coordinates.
    [[nodiscard]] const std::vector<double>& itemPositions() const { return positions_; }
    /// The first item whose bounds contain a point of the screen, or null.
    [[nodiscard]] engine::DisplayObject* getItemUnderEvent(engine::Point position) const;

    // The focus. Indexes count from 1.

    /// Null during a drag, and in free mode until something is focused.
    [[nodiscard]] engine::DisplayObject* focusedItem() const { return focusedItem_; }
    /// The item that lost the focus most recently, or null.
    [[nodiscard]] engine::DisplayObject* lastFocus() const { return lastFocus_; }

    /// Slides an item to the focus point, unless it has the focus already.
    void focusOnItem(int index);
    void focusOnItem(engine::DisplayObject& item);
    /// Focuses the item closest to the focus point, the later of two, and returns its index.
    int lockOnClosestItem();
    /// Focuses the neighbour of an item, if it has one on that side.
    void lockOnNextItem(int index, bool forward);

    // Free movement.

    /// Starts a glide, in units per frame, on top of any that is running.
    void startMovementWithSpeed(engine::Point speed, const Borders& borders);
    void stopMovementWithSpeed();
    /// Moves the list as far as the borders let it. One that is beyond a border is pulled back.
    void moveGroup(engine::Point step, const Borders& borders);

    bool takeOverTouch(const engine::TouchEvent& touch) override;

private:
    struct Finger {
        engine::TouchId id;
        engine::Point start;
        double position; ///< Along the axis, where the list last followed it.
        engine::Milliseconds startTime;
        bool isDragging = false;

        /// The end of a touch that a button claimed is never heard, and its id comes round again.
        [[nodiscard]] bool made(const engine::TouchEvent& touch) const
        {
            return touch.id == id && touch.start == start;
        }
    };

    struct Glide {
        engine::Point speed;
        Borders borders;
    };

    void layOutItems(const Options& options);
    void addTouchArea();
    [[nodiscard]] int itemCount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] engine::DisplayObject& itemAt(int index) const;
    void dropFocus();

    bool onTouch(const engine::TouchEvent& touch);
    bool follow(const engine::TouchEvent& touch);
    [[nodiscard]] bool passesBorder(double step) const;
    bool lift(const engine::TouchEvent& touch);
    void snap(double travel, engine::Milliseconds duration);
    void fling(double travel, engine::Milliseconds duration);
    void forwardTap(engine::TouchEvent touch);

    void moveGroupWithFriction();
    void onRemoved() override { stopMovementWithSpeed(); }

    engine::EventBus& bus_;
    ZQTransition& transition_;
    ZQAxis axis_;
    engine::Point center_;
    Borders borders_;
    bool freeMode_;

    engine::Group& list_;
    engine::DisplayObject* touchArea_ = nullptr;
    std::vector<engine::DisplayObject*> items_;
    std::vector<double> positions_;
    engine::DisplayObject* focusedItem_ = nullptr;
    engine::DisplayObject* lastFocus_ = nullptr;

    std::optional<Finger> finger_;
    engine::Tween slide_;
    std::vector<Glide> glides_;
    engine::Subscription gliding_;
};

} // namespace zq
