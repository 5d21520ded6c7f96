#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/ui/ZQAnchoredText.h"
#include "zqlibrary/ui/ZQCaption.h"

#include <memory>

namespace zq {

/// A value on a plate, whose centre is the origin. `ZQStyle::newHolder` makes it.
class ZQHolder : public engine::Group {
public:
    ZQHolder(std::unique_ptr<engine::DisplayObject> plate, std::unique_ptr<engine::Text> label,
             engine::ReferencePoint referencePoint);

    [[nodiscard]] engine::Text& label() const { return label_.text(); }
    /// The value's reference point stays in place.
    void setValue(ZQCaption value) { label_.setText(std::move(value.text)); }

private:
    ZQAnchoredText label_;
};

} // namespace zq
