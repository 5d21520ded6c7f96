/*
 * Inserts the bar before the title, so that the title lies in front.
 */
#include "zqlibrary/ui/ZQHeader.h"

namespace zq {

ZQHeader::ZQHeader(std::unique_ptr<engine::DisplayObject> bar, std::unique_ptr<engine::Text> title)
{
    insert(std::move(bar), {});
    title_ = &insert(std::move(title));
    setReferencePoint(engine::ReferencePoint::center);
}

} // namespace zq
