#pragma once

#include <chrono>

namespace zq {
}

/// The game speaks the library's language, and writes its times as `250ms`.
namespace kelvane {

using namespace zq;
using namespace std::chrono_literals;

} // namespace kelvane
