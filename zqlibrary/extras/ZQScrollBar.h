#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Resources.h"
#include "zqlibrary/ui/ZQAxis.h"

#include <optional>
#include <string>

namespace zq {

/// The look of a map scroller's two bars.
struct ZQScrollBarOptions {
    struct Arrow {
        std::string file;
        double width = 0;
        double height = 0;
    };
    struct Background {
        std::string file;
        double width = 0;
        double height = 0;
        double xOffset = 0;
        double yOffset = 0;
    };

    double width = 10; ///< The thickness of bars and sliders.
    engine::Color customSliderRGB{75, 75, 75};
    double xOffset = 0; ///< Shifts the drawn side bar to the right.
    double yOffset = 0; ///< Shifts the drawn bottom bar downwards.
    bool fade = false;  ///< Whether the bars fade out while the map rests. Those of a big map never do.
    std::optional<Arrow> customArrow; ///< Drawn over each slider; given upright.
    /// Pictures in place of the drawn bars.
    std::optional<Background> bottomBarBG;
    std::optional<Background> sideBarBG;
};

/// One bar beside a map's window. Its slider shows which part of the map is seen along one axis.
class ZQScrollBar {
public:
    /// Adds its parts to `parent`, which owns them, just outside the window `borders`.
    ZQScrollBar(engine::Group& parent, ZQAxis axis, const engine::Bounds& borders,
                const ZQScrollBarOptions& options, const engine::Resources& resources);

    [[nodiscard]] ZQAxis axis() const { return axis_; }
    /// Whether the background is a drawn bar, and not a picture.
    [[nodiscard]] bool isDrawn() const { return dynamic_cast<const engine::Rect*>(&background_) != nullptr; }
    [[nodiscard]] engine::Shape& background() const { return background_; }
    [[nodiscard]] engine::Rect& slider() const { return slider_; }
    /// Null without a `customArrow`.
    [[nodiscard]] engine::Image* arrow() const { return arrow_; }
    /// The fraction of the map that the window shows, as of the last `fitTo`.
    [[nodiscard]] double proportion() const { return proportion_; }

    /// Gives the slider its length and place for a map with these bounds.
    void fitTo(const engine::Bounds& map);
    /// Moves the slider against a map of this size that has moved by `distance`.
    void follow(engine::Size mapSize, double distance);

private:
    [[nodiscard]] double length() const { return along(axis_, background_.size()); }
    void placeSlider(engine::Point position);

    ZQAxis axis_;
    engine::Bounds borders_;
    engine::Shape& background_;
    engine::Rect& slider_;
    engine::Image* arrow_ = nullptr;
    double proportion_ = 1;
};

} // namespace zq
