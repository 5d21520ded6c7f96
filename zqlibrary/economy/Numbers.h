#pragma once

#include <nlohmann/json_fwd.hpp>

#include <limits>

/// Arithmetic on saved numbers, which may be anything that a player can type into a file.
namespace zq {

/// The largest count that the library shows or keeps, as `nearestInt` holds it.
inline constexpr double kLargestCount = std::numeric_limits<int>::max();

/// Holds a result that overflowed at the largest number there is: JSON has no infinity.
[[nodiscard]] double keptFinite(double value);
/// The nearest whole number, held within the range of `int`.
[[nodiscard]] int nearestInt(double value);
/// How a count is shown: the whole things in it, since 2.7 of a thing are 2 of them and not 3, held
/// within the range of `int`. Counted balances are whole anyway; this settles any other number.
[[nodiscard]] int shownCount(double value);
/// For a file: a whole number is written as "40", not as "40.0".
[[nodiscard]] nlohmann::json savedNumber(double value);

} // namespace zq
