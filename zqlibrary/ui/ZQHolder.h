#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/ui/ZQAnchoredText.h"
#include "zqlibrary/ui/ZQCaption.h"

#include <memory>
#include <optional>

namespace zq {

/// How a plate makes room for a value that is too wide for it.
struct ZQHolderFit {
    /// The widest value that the plate holds as it is, in content units, laid out from the value's
    /// reference point as the value is. None: the plate takes any value as it comes.
    std::optional<double> room;
    /// A wider value is made smaller to fit, but not below this scale, which keeps it readable.
    /// Beyond it the plate grows, on the side away from the reference point.
    double leastScale = 1;
    /// Where the plate's picture stretches when it grows: an x from its centre, with a little on
    /// either side that looks the same in every column.
    double seam = 0;
};

/// A value on a plate, whose centre is the origin. `ZQStyle::newHolder` makes it.
class ZQHolder : public engine::Group {
public:
    ZQHolder(std::unique_ptr<engine::DisplayObject> plate, std::unique_ptr<engine::Text> label,
             engine::ReferencePoint referencePoint, const ZQHolderFit& fit = {});

    [[nodiscard]] engine::Text& label() const { return label_.text(); }
    /// The value's reference point stays in place.
    void setValue(ZQCaption value);

private:
    void fitValue();
    void growPlate(double growth);

    ZQAnchoredText label_;
    engine::ReferencePoint referencePoint_;
    ZQHolderFit fit_;
    engine::DisplayObject* plate_;
    /// When the plate is a picture and has grown: the part left of the seam and the stretched seam.
    engine::Image* leftPart_ = nullptr;
    engine::Image* seamPart_ = nullptr;
    std::optional<engine::Picture> wholePicture_;
    engine::Size wholeSize_;
};

} // namespace zq
