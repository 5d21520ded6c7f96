#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// A real service is told the titles of a game's products, leaderboards and achievements by its
/// maker. A stand-in has only their identifiers: "com.example.hard_mode" becomes "Hard mode".
[[nodiscard]] std::string titleOf(std::string_view identifier);

} // namespace desktop
