#pragma once

#include <string>
#include <variant>

namespace zq {

/// What something is kept under: a name, or a number counted from 1.
using ZQKey = std::variant<std::string, int>;

} // namespace zq
