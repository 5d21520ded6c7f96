#include "zqlibrary/ui/ZQHolder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

namespace {

using engine::Bounds;
using engine::Picture;
using engine::Point;
using engine::ReferencePoint;
using engine::Size;

/// The share of a plate's growth that goes to the left of its seam.
double shareOnTheLeft(ReferencePoint point)
{
    using enum ReferencePoint;
    if (point == topRight || point == centerRight || point == bottomRight)
        return 1;
    return point == topLeft || point == centerLeft || point == bottomLeft ? 0 : 0.5;
}

/// The columns of a picture from `left` to `right`, in the picture's own pixels.
Picture columns(const Picture& picture, double left, double right)
{
    return {picture.texture, {left, picture.pixels.top, right, picture.pixels.bottom}};
}

} // namespace

ZQHolder::ZQHolder(std::unique_ptr<engine::DisplayObject> plate, std::unique_ptr<engine::Text> label,
                   engine::ReferencePoint referencePoint, const ZQHolderFit& fit)
    : label_{insert(std::move(label)), referencePoint},
      referencePoint_{referencePoint},
      fit_{fit},
      plate_{&insert(std::move(plate), {})}
{
    plate_->toBack();
    if (const auto* image = dynamic_cast<const engine::Image*>(plate_)) {
        wholePicture_ = image->picture();
        wholeSize_ = image->size();
    }
    fitValue();
}

void ZQHolder::setValue(ZQCaption value)
{
    label_.setText(std::move(value.text));
    fitValue();
}

void ZQHolder::fitValue()
{
    engine::Text& text = label();
    const double width = text.localBounds().value_or(Bounds{}).width();
    if (!fit_.room || width <= *fit_.room) {
        text.setScale(1);
        growPlate(0);
        return;
    }
    const double scale = std::max(*fit_.room / width, fit_.leastScale);
    text.setScale(scale);
    growPlate(width * scale - *fit_.room);
}

// The plate is cut at its seam, the two parts move apart and a column of the seam, stretched, fills
// the gap. A plate that has not grown stays one picture, as it was drawn.
void ZQHolder::growPlate(double growth)
{
    auto* plate = dynamic_cast<engine::Image*>(plate_);
    if (!plate || !wholePicture_ || wholeSize_.width <= 0)
        return;
    if (growth <= 0) {
        if (!leftPart_)
            return;
        // Hidden, they would still count in the holder's size.
        std::exchange(leftPart_, nullptr)->removeSelf();
        std::exchange(seamPart_, nullptr)->removeSelf();
        plate->setPicture(*wholePicture_);
        plate->setSize(wholeSize_);
        plate->setPosition({});
        return;
    }
    if (!leftPart_) {
        leftPart_ = &add<engine::Image>(*wholePicture_, wholeSize_);
        seamPart_ = &add<engine::Image>(*wholePicture_, wholeSize_);
        reorder(*seamPart_, 0);
        reorder(*leftPart_, 0);
        reorder(*plate_, 0);
    }

    const Bounds pixels = wholePicture_->pixels;
    const double pixelsPerUnit = pixels.width() / wholeSize_.width;
    // On a whole pixel, so that the parts meet without a blend of their neighbours.
    const double seamPixel =
        std::clamp(std::round(pixels.left + (fit_.seam + wholeSize_.width / 2) * pixelsPerUnit),
                   pixels.left + 1, pixels.right - 1);
    const double seam = (seamPixel - pixels.left) / pixelsPerUnit - wholeSize_.width / 2;
    const double toTheLeft = growth * shareOnTheLeft(referencePoint_);
    const double left = -wholeSize_.width / 2;
    const double right = wholeSize_.width / 2;

    leftPart_->setPicture(columns(*wholePicture_, pixels.left, seamPixel));
    leftPart_->setSize({seam - left, wholeSize_.height});
    leftPart_->setPosition({(left + seam) / 2 - toTheLeft, 0});
    plate->setPicture(columns(*wholePicture_, seamPixel, pixels.right));
    plate->setSize({right - seam, wholeSize_.height});
    plate->setPosition({(seam + right) / 2 + growth - toTheLeft, 0});
    // A little wider than the gap: it overlaps the parts where they look the same, and no seam shows.
    constexpr double kOverlap = 1;
    seamPart_->setPicture(columns(*wholePicture_, seamPixel - 1, seamPixel));
    seamPart_->setSize({growth + 2 * kOverlap, wholeSize_.height});
    seamPart_->setPosition({seam + growth / 2 - toTheLeft, 0});
}

} // namespace zq
