/*
 * Adds to the engine's random source the draws that tests need: a chance, a number in a range and
 * a pick from a list.
 */
#pragma once

#include "engine/core/Random.h"

#include <initializer_list>
#include <iterator>
#include <span>

namespace test {

/// A test's own source of chance, apart from the game's.
class Dice : public engine::Random {
public:
    using Random::Random;

    [[nodiscard]] bool oneIn(int count) { return integer(count) == 1; }
    [[nodiscard]] double between(double low, double high) { return low + uniform() * (high - low); }

    [[nodiscard]] auto anyOf(const auto& choices)
    {
        // Draws count from 1, so 1 is taken off; choices must not be empty.
        return *std::next(std::begin(choices), integer(static_cast<int>(std::size(choices))) - 1);
    }

    template <typename T>
    [[nodiscard]] T anyOf(std::initializer_list<T> choices)
    {
        return anyOf(std::span{choices});
    }
};

} // namespace test
