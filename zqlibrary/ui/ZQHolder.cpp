#include "zqlibrary/ui/ZQHolder.h"

namespace zq {

ZQHolder::ZQHolder(std::unique_ptr<engine::DisplayObject> plate, std::unique_ptr<engine::Text> label,
                   engine::ReferencePoint referencePoint)
    : label_{insert(std::move(label)), referencePoint}
{
    insert(std::move(plate), {}).toBack();
}

} // namespace zq
