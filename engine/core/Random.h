#pragma once

#include <cstdint>

namespace engine {

/// The program's one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A number in [0, 1).
    double uniform();
    /// A whole number from 1 to `last`.
    int integer(int last) { return integer(1, last); }
    /// A whole number from `first` to `last`, both included.
    int integer(int first, int last);

private:
    std::uint64_t state_;
};

} // namespace engine
