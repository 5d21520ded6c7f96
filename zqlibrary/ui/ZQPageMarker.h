#pragma once

#include "engine/display/Group.h"

#include <memory>
#include <vector>

namespace zq {

/// A row of marks, one per page, with another mark on the current page. `ZQStyle::newPageMarker`
/// makes it.
class ZQPageMarker : public engine::Group {
public:
    /// The marks stand `step` apart.
    ZQPageMarker(std::vector<std::unique_ptr<engine::DisplayObject>> markers,
                 std::unique_ptr<engine::DisplayObject> currentMarker, engine::Point step);

    [[nodiscard]] const std::vector<engine::DisplayObject*>& markers() const { return markers_; }
    [[nodiscard]] engine::DisplayObject& currentMarker() const { return *currentMarker_; }

    /// Pages count from 1. One that does not exist is ignored.
    void setIndex(int page);

private:
    std::vector<engine::DisplayObject*> markers_;
    engine::DisplayObject* currentMarker_;
};

} // namespace zq
