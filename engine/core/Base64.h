#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In the standard alphabet, padded, and on one line.
[[nodiscard]] std::string toBase64(std::string_view bytes);

} // namespace engine
