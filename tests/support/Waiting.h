#pragma once

#include <chrono>
#include <thread>

namespace test {

/// Waits for another thread or process. The limit is far beyond what the slowest machine needs, and
/// only keeps a failing test from hanging.
[[nodiscard]] bool waitUntil(const auto& condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes{1};
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return true;
}

} // namespace test
