#pragma once

#include "zqlibrary/foundation/ZQLibraryConfig.h"

#include <string>

namespace zq {

/// The image file of the button that closes the library's own pages.
[[nodiscard]] inline std::string closeButtonImage(const ZQLibraryConfig& library)
{
    return library.libAssetsFolder + "ZQClose_button.png";
}

} // namespace zq
