#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/extras/ZQFingers.h"
#include "zqlibrary/extras/ZQScrollBar.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace zq {

/// A mask image that clips a map, and where its centre lies.
struct ZQMapMask {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

/// A window on a map that is larger than it: one finger pans and flings, two fingers zoom, and two
/// sliders show and move the part that is seen. This is what the scrollers of `ZQMapScroll` and of
/// `ZQBigMapScroll` have in common.
///
/// The scroller is the group around its map, and removing either removes both. Its window is given
/// in content coordinates, so the groups above it are expected to be neither moved nor scaled.
class ZQScroller : public engine::Group {
public:
    /// What the scrollers of one module share.
    struct Shared {
        engine::Weak<ZQScroller> flinging; ///< Whose fling runs; there is at most one.
        bool canZoom = true;
    };

    /// Its position refers to its centre.
    [[nodiscard]] engine::Group& map() const { return map_; }
    [[nodiscard]] const engine::Bounds& scrollBorders() const { return scrollBorders_; }
    /// How far the map has been scrolled in all. Keeping the centre in place during a zoom does not count.
    [[nodiscard]] double xOffset() const { return offset_.x; }
    [[nodiscard]] double yOffset() const { return offset_.y; }
    /// The fraction of the map that is seen.
    [[nodiscard]] double xProportion() const { return bottomBar().proportion(); }
    [[nodiscard]] double yProportion() const { return sideBar().proportion(); }
    [[nodiscard]] const ZQScrollBar& bottomBar() const { return bars_.front(); }
    [[nodiscard]] const ZQScrollBar& sideBar() const { return bars_.back(); }
    /// The fingers that pan or pinch.
    [[nodiscard]] std::size_t numTouches() const { return fingers_.count(); }

    /// Scales about the window's centre: in as far as the maximum scale, out as far as the map
    /// still covers the window.
    void zoom(double ratio);
    /// Switches pinching on or off for all scrollers of the module.
    void canZoom(bool allowed) { shared_.canZoom = allowed; }

    /// Brings a content point to the window's centre in 25 frames, as far as the borders allow.
    /// Meanwhile the map and the sliders take no touches.
    void focusOnPoint(engine::Point point);
    /// The same for a child of the map.
    void focusOnItem(const engine::DisplayObject& item);
    [[nodiscard]] bool isFocusMoving() const { return focusMove_.has_value(); }
    /// Leaves the map where it is, and gives back the controls that the focus move took.
    void stopFocusMove();

    /// Whether fingers pan and pinch the map.
    [[nodiscard]] bool mapControl() const { return static_cast<bool>(mapTouches_); }
    void enableMapControl();
    void disableMapControl() { mapTouches_.reset(); }
    /// Whether the sliders can be dragged.
    [[nodiscard]] bool barControl() const { return static_cast<bool>(sliderTouches_.front()); }
    void enableBarControl();
    void disableBarControl() { sliderTouches_ = {}; }

    virtual void showBars() = 0;
    virtual void hideBars() = 0;

protected:
    struct Layout {
        engine::Bounds scrollBorders;
        ZQScrollBarOptions bars;
        std::optional<ZQMapMask> mask;
        std::optional<double> maxScale;
    };

    /// A map without a width or a height is an `Error`.
    ZQScroller(engine::Engine& engine, Shared& shared, std::unique_ptr<engine::Group> map,
               const Layout& layout);

    /// Takes a map out of its parent, in whose place the scroller is then inserted.
    [[nodiscard]] static std::unique_ptr<engine::Group> takeOut(engine::Group& map);

    /// Hears the touches on the hit area, and hands to `steer` those that are to move the map.
    virtual bool onTouch(const engine::TouchEvent& touch) = 0;
    virtual bool allowsMove(engine::Point /*delta*/) { return true; }
    virtual bool allowsFlingStart() { return true; }
    virtual bool allowsFlingStop() { return true; }
    /// Called whenever the sliders have followed the map, even if that was held by a border.
    virtual void onScrolled() {}
    /// Called at the end of every zoom, once the map has been scaled, centred and fitted.
    virtual void onZoomed() {}
    void onRemoved() override;

    void steer(const engine::TouchEvent& touch);
    /// Stops counting a finger as one of the gesture.
    void drop(const engine::TouchEvent& touch);
    /// Ends the focus move and the module's fling without asking anyone or giving back any control.
    void halt();

    [[nodiscard]] const ZQFingers& fingers() const { return fingers_; }
    [[nodiscard]] bool zoomIsOn() const { return shared_.canZoom; }
    [[nodiscard]] const std::array<ZQScrollBar, 2>& bars() const { return bars_; }
    /// The group that holds the map and carries the mask.
    [[nodiscard]] engine::Group& container() const { return container_; }
    [[nodiscard]] engine::Group& barGroup() const { return barGroup_; }
    /// The invisible rectangle below the map that takes the fingers, or null once it is removed.
    [[nodiscard]] engine::Rect* hitArea() const { return hitArea_.get(); }
    /// A rectangle over the window that is touched but not seen, on top of the container.
    engine::Rect& addTouchLayer();

private:
    struct FocusMove {
        bool hadMapControl;
        bool hadBarControl;
        engine::Subscription frames;
    };

    void grab(const engine::TouchEvent& touch);
    void pan(const engine::TouchEvent& touch);
    void pinch(const engine::TouchEvent& touch);
    void letGo(const engine::TouchEvent& touch);
    void dragSlider(const ZQScrollBar& bar, const engine::TouchEvent& touch);
    /// How far the finger has come since its last position, which this one then replaces.
    engine::Point stepTo(engine::Point position);

    void startFling(engine::Point velocity);
    void stopFling();
    void endModuleFling();

    void moveWithinBorders(engine::Point delta);
    void rescale(double ratio);
    void coverBorders(ZQScrollBar& bar);
    void shift(ZQScrollBar& bar, engine::Size mapSize, double distance);

    engine::EventBus& bus_;
    Shared& shared_;
    engine::Bounds scrollBorders_;
    std::optional<double> maxScale_;

    engine::Group& container_;
    engine::Weak<engine::Rect> hitArea_;
    engine::Group& map_;
    engine::Group& barGroup_;
    std::array<ZQScrollBar, 2> bars_;
    engine::Point offset_;

    ZQFingers fingers_;
    std::optional<engine::Point> lastPosition_;
    std::optional<engine::Milliseconds> startTime_;
    /// The squared distance of the fingers at the last zoom step. It carries over to the next pinch.
    std::optional<double> pinchReference_;

    engine::Subscription mapTouches_;
    std::array<engine::Subscription, 2> sliderTouches_;
    engine::Subscription fling_;
    std::optional<FocusMove> focusMove_;
    /// Ends before the children are destroyed, which the group's own lifetime does not.
    engine::Lifetime whole_;
};

} // namespace zq
