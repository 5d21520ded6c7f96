#pragma once

#include "zqlibrary/extras/ZQScroller.h"
#include "zqlibrary/foundation/ZQTimer.h"
#include "zqlibrary/foundation/ZQTransition.h"

#include <memory>
#include <optional>

namespace zq {

/// Makes maps scrollable. Its scrollers share one fling, so a touch on any of them stops it, and
/// one zoom switch. It must outlive their use.
///
///     auto& scroller = mapScroll.addMapScrolling(town, {.scrollBorders = window, .maxScale = 2});
///     scroller.focusOnItem(school);
class ZQMapScroll {
public:
    struct Options {
        engine::Bounds scrollBorders; ///< The window through which the map is seen.
        /// Bar options that are given stand by themselves, and take nothing from these.
        ZQScrollBarOptions bars{.width = 5, .customSliderRGB = {175, 175, 175}, .fade = true};
        std::optional<ZQMapMask> mask;
        std::optional<double> maxScale;
        /// Lets a second finger start a pinch even though the first rests on an object of the map.
        bool passThrough = false;
    };
    class Scroller;

    ZQMapScroll(engine::Engine& engine, ZQTimer& timer, ZQTransition& transition)
        : engine_{engine}, timer_{timer}, transition_{transition}
    {
    }
    ZQMapScroll(const ZQMapScroll&) = delete;
    ZQMapScroll& operator=(const ZQMapScroll&) = delete;

    /// Wraps a map in a scroller, which becomes the topmost child of the map's parent.
    Scroller& addMapScrolling(engine::Group& map, const Options& options);
    /// The same for a map that is not on display yet.
    [[nodiscard]] std::unique_ptr<Scroller> addMapScrolling(std::unique_ptr<engine::Group> map,
                                                            const Options& options);

private:
    engine::Engine& engine_;
    ZQTimer& timer_;
    ZQTransition& transition_;
    ZQScroller::Shared shared_;
};

/// A scroller that consumes the touches on its window, and whose bars can fade while the map rests.
/// Its sliders cannot be dragged until `enableBarControl`.
class ZQMapScroll::Scroller final : public ZQScroller {
public:
    Scroller(ZQMapScroll& module, std::unique_ptr<engine::Group> map, const Options& options);

    /// The bars, sliders and arrows, which fade together.
    using ZQScroller::barGroup;

    /// While this is set, `showBars` shows the bars' backgrounds too and `hideBars` leaves them.
    void setShouldShow(bool shouldShow) { shouldShow_ = shouldShow; }
    /// Neither touches the arrows.
    void showBars() override { setBarsVisible(true); }
    void hideBars() override { setBarsVisible(false); }

private:
    friend class ZQMapScroll;

    bool onTouch(const engine::TouchEvent& touch) override;
    void onScrolled() override;
    void onRemoved() override;

    void setBarsVisible(bool visible);
    void fadeOut();
    bool onOverlayTouch(const engine::TouchEvent& touch);
    void takeFromMapObjects(const engine::TouchEvent& touch);

    engine::Stage& stage_;
    ZQTransition& transition_;
    ZQTimerControls timers_;
    bool shouldShow_ = false;
    bool fadeEnabled_;
    engine::Tween fadeTransition_;
    std::optional<engine::Tween> unfadeTransition_;
    /// The fingers that the pass-through overlay has seen begin.
    ZQFingers overlayFingers_;
};

} // namespace zq
