#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something that a C library made, and gives it back through `release`.
template <typename Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

} // namespace desktop
