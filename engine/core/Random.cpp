#include "engine/core/Random.h"

#include "engine/core/Error.h"

namespace engine {

double Random::uniform()
{
    // SplitMix64: unlike the standard distributions it draws alike with every standard library.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::integer(int first, int last)
{
    require(first <= last, "Cannot draw a number from an empty range");
    const double count = static_cast<double>(last) - first + 1;
    return static_cast<int>(first + static_cast<std::int64_t>(uniform() * count));
}

} // namespace engine
