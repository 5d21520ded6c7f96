#pragma once

#include <string_view>

namespace engine {

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The key is empty when none is set.
    virtual void start(std::string_view key) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

} // namespace engine
