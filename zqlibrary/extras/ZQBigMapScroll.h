#pragma once

#include "zqlibrary/extras/ZQGroupManager.h"
#include "zqlibrary/extras/ZQScroller.h"

#include <functional>
#include <memory>
#include <optional>

namespace zq {

/// Makes maps scrollable that are too large to keep whole. Its scrollers share one fling, one zoom
/// switch and one set of callbacks. It must outlive their use.
///
///     auto& world = add<ZQGroupManager>(screen, system, ZQGroupManager::Options{.elements = tiles});
///     bigMapScroll.addMapScrolling(world, {.scrollBorders = screen.bounds(),
///                                          .callbacks = ZQBigMapScroll::Callbacks::of(world)});
class ZQBigMapScroll {
public:
    /// Each is asked beforehand, and answers whether the scroller may go ahead.
    struct Callbacks {
        /// Before a fling starts.
        std::function<bool()> onStartMoving;
        /// Before every pan, fling, slider or focus step, with the move that is wanted. It is also
        /// told after a zoom and after a new centre point, with the last move, and then its answer
        /// does not matter.
        std::function<bool(engine::Point delta)> onMoving;
        /// Whenever a fling would be stopped, even if none runs.
        std::function<bool()> onStopMoving;

        /// The callbacks that keep a group manager filled while it is the map.
        [[nodiscard]] static Callbacks of(ZQGroupManager& map);
    };
    struct Options {
        engine::Bounds scrollBorders; ///< The window through which the map is seen.
        ZQScrollBarOptions bars;
        std::optional<ZQMapMask> mask;
        std::optional<double> maxScale;
        /// These replace the callbacks of all the module's scrollers, and last as long as this map.
        Callbacks callbacks;
    };
    class Scroller;

    explicit ZQBigMapScroll(engine::Engine& engine) : engine_{engine} {}
    ZQBigMapScroll(const ZQBigMapScroll&) = delete;
    ZQBigMapScroll& operator=(const ZQBigMapScroll&) = delete;

    /// Wraps a map in a scroller, which becomes the topmost child of the map's parent.
    Scroller& addMapScrolling(engine::Group& map, const Options& options);
    /// The same for a map that is not on display yet.
    [[nodiscard]] std::unique_ptr<Scroller> addMapScrolling(std::unique_ptr<engine::Group> map,
                                                            const Options& options);

private:
    /// A copy, because a callback may make a scroller and so replace itself.
    [[nodiscard]] Callbacks callbacks() const { return latestMap_ ? callbacks_ : Callbacks{}; }

    engine::Engine& engine_;
    ZQScroller::Shared shared_;
    Callbacks callbacks_;
    engine::Weak<engine::Group> latestMap_;
    engine::Point lastDelta_;
};

/// A scroller that asks the callbacks before it moves. It passes the touches on its window to the
/// map's own listeners first, and lets them go on to what lies below.
class ZQBigMapScroll::Scroller final : public ZQScroller {
public:
    Scroller(ZQBigMapScroll& module, std::unique_ptr<engine::Group> map, const Options& options);

    /// Backgrounds, sliders and arrows alike.
    void showBars() override { setBarsVisible(true); }
    void hideBars() override { setBarsVisible(false); }

    /// Ends panning and pinching for good, and stops the focus move and the module's fling. The map
    /// and the bars stay.
    void cleanMapScrolling();

    /// Jumps so that a point, measured from the map's top left corner, lies at the centre of a
    /// window in the screen's top left corner. Returns the nearest such point that keeps the window
    /// covered, which is the one used. `onMoving` is told afterwards; sliders and offsets stay.
    engine::Point setNewCenterPoint(engine::Point point);

    /// Centres an object on a position of a map whose own coordinates start at those of the screen's
    /// top left corner. The position is limited so that all of the object is inside the map, and then
    /// `offset` is added.
    engine::DisplayObject& insertObjectAt(std::unique_ptr<engine::DisplayObject> object,
                                          engine::Point position, engine::Point offset = {});

private:
    friend class ZQBigMapScroll;

    bool onTouch(const engine::TouchEvent& touch) override;
    bool allowsMove(engine::Point delta) override;
    bool allowsFlingStart() override;
    bool allowsFlingStop() override;
    void onZoomed() override;
    /// Tells `onMoving` of a move that has been made without asking it.
    void reportMove();

    void setBarsVisible(bool visible);
    [[nodiscard]] engine::Size mapExtent() const;

    ZQBigMapScroll& module_;
    engine::Point screenCorner_;
};

} // namespace zq
