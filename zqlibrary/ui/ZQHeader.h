#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "zqlibrary/ui/ZQCaption.h"

#include <memory>

namespace zq {

/// A title on a bar. `ZQStyle::newHeader` makes it.
class ZQHeader : public engine::Group {
public:
    ZQHeader(std::unique_ptr<engine::DisplayObject> bar, std::unique_ptr<engine::Text> title);

    void setText(ZQCaption title) { title_->setText(std::move(title.text)); }

private:
    engine::Text* title_;
};

} // namespace zq
