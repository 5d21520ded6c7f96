#pragma once

#include <chrono>

namespace engine {

/// A span of time, or a moment counted from the launch. Write them as `250ms` or `1.5s`.
using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace engine
