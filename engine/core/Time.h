#pragma once

#include <chrono>

namespace engine {

/// A span of time, or a moment counted from the launch. Write them as `250ms` or `1.5s`.
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Moments this close are the same moment. Sums of sixtieths of a second are off by far less.
inline constexpr Milliseconds kTimeTolerance{1e-6};

} // namespace engine
