/*
 * Builds a bar from a background, a slider and an optional arrow, and keeps the slider in step
 * with the map. `fitTo` sets length and place from the map's bounds, and `follow` only shifts the
 * slider from where it is, so `fitTo` has to come first.
 */
#include "zqlibrary/extras/ZQScrollBar.h"

namespace zq {

using engine::Bounds;
using engine::Point;
using engine::Size;

namespace {

std::unique_ptr<engine::Shape> newBackground(ZQAxis axis, const Bounds& borders,
                                             const ZQScrollBarOptions& options,
                                             const engine::Resources& resources)
{
    const ZQAxis other = across(axis);
    // The window's bottom left corner for the bottom bar, and its top right one for the side bar.
    const Point corner = pointOn(axis, startOf(axis, borders), endOf(other, borders));

    if (const auto picture = along(axis, options.bottomBarBG, options.sideBarBG)) {
        const Size size{picture->width, picture->height};
        auto image = std::make_unique<engine::Image>(resources.picture(picture->file), size);
        image->setPosition(corner + pointOn(axis, along(axis, size) / 2, along(other, size)) +
                           Point{picture->xOffset, picture->yOffset});
        return image;
    }

    // Only the offset across the bar counts: a bottom bar with width 10 and `yOffset` 3 gets 5 + 3
    // = 8.
    const double gap = options.width / 2 + along(other, Point{options.xOffset, options.yOffset});
    const auto area =
        Bounds::at(corner + pointOn(other, gap), withLength(other, borders.size(), options.width));
    return std::make_unique<engine::Rect>(area, engine::kWhite, options.width / 2);
}

} // namespace

ZQScrollBar::ZQScrollBar(engine::Group& parent, ZQAxis axis, const Bounds& borders,
                         const ZQScrollBarOptions& options, const engine::Resources& resources)
    : axis_{axis},
      borders_{borders},
      background_{parent.insert(newBackground(axis, borders, options, resources))},
      slider_{parent.add<engine::Rect>(Size{options.width, options.width}, options.customSliderRGB,
                                       options.width / 2)}
{
    if (const auto& arrow = options.customArrow) {
        arrow_ =
            &parent.add<engine::Image>(resources.picture(arrow->file), Size{arrow->width, arrow->height});
        arrow_->setRotation(along(axis, 90, 0));
    }
}

void ZQScrollBar::fitTo(const Bounds& map)
{
    const double mapLength = along(axis_, map.size());
    // For a window from 0 to 300, a map from 0 to 1200 and a bar 300 long, this is (150 - 600) /
    // 1200 = -0.375. The slider becomes 75 long and sits 112.5 before the bar's centre, flush with
    // its start.
    const double offCenter = along(axis_, borders_.center() - map.center()) / mapLength;
    proportion_ = along(axis_, borders_.size()) / mapLength;
    slider_.setSize(withLength(axis_, slider_.size(), proportion_ * length()));
    placeSlider(background_.position() + pointOn(axis_, offCenter * length()));
}

void ZQScrollBar::follow(Size mapSize, double distance)
{
    // The slider runs against the map: if a map 1200 long moves by -120, the slider on a bar of
    // 300 moves by +30.
    placeSlider(slider_.position() - pointOn(axis_, distance / along(axis_, mapSize) * length()));
}

void ZQScrollBar::placeSlider(Point position)
{
    slider_.setPosition(position);
    if (arrow_)
        arrow_->setPosition(position);
}

} // namespace zq
