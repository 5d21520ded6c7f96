/*
 * Lines up the page marks at multiples of step and moves one extra mark onto the mark of the
 * current page.
 */
#include "zqlibrary/ui/ZQPageMarker.h"

namespace zq {

ZQPageMarker::ZQPageMarker(std::vector<std::unique_ptr<engine::DisplayObject>> markers,
                           std::unique_ptr<engine::DisplayObject> currentMarker, engine::Point step)
{
    // The size is read before the mark is added: with a step of {20, 0} the third one stands at
    // {40, 0}.
    for (auto& marker : markers)
        markers_.push_back(&insert(std::move(marker), step * static_cast<double>(markers_.size())));
    currentMarker_ = &insert(std::move(currentMarker), {});
    setReferencePoint(engine::ReferencePoint::center);
}

void ZQPageMarker::setIndex(int page)
{
    if (page >= 1 && page <= std::ssize(markers_))
        currentMarker_->setPosition(markers_[page - 1]->position());
}

} // namespace zq
