#pragma once

#include "engine/host/Graphics.h"

#include <memory>
#include <string_view>

namespace desktop {

/// Null unless the bytes are a PNG or JPEG image of a modest size that decodes. The size is read
/// from the header first, since a few bytes can unpack into gigabytes.
[[nodiscard]] std::shared_ptr<const engine::Texture> decodeDownloadedImage(std::string_view bytes);

} // namespace desktop
