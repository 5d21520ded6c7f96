#pragma once

#include "engine/display/DisplayObject.h"
#include "zqlibrary/foundation/ZQUtil.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace zq {

/// A frame of a sheet.
struct ZQSheetFrame {
    ZQImageSource imageSheet;
    ZQSheetSource sheetInfo;
    ZQFrame name;
};

/// An image file. Only a background can do without a size.
struct ZQImageFile {
    std::string name;
    std::optional<engine::Size> size;
};

/// Makes any display object, such as a coloured rectangle.
using ZQImageBuilder = std::function<std::unique_ptr<engine::DisplayObject>()>;

/// Names a picture for `ZQStyle::newImage`. It starts as naming none.
using ZQImageDescriptor = std::variant<std::monostate, ZQSheetFrame, ZQImageFile, ZQImageBuilder>;

} // namespace zq
