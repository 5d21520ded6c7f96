#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The checks for what comes over the network, where anybody may have written it.
namespace engine {

class System;

/// Nothing when the answer is not JSON, or so long that reading it would hold the game up.
[[nodiscard]] std::optional<nlohmann::json> parseAnswer(std::string_view text);

/// The start of a UTF-8 text: whole characters, and no more than `bytes`.
[[nodiscard]] std::string_view shortened(std::string_view text, std::size_t bytes);

/// Opens a link outside the program if it leads to the web or to a store. Any other scheme could
/// open a file or start a program, and only prints a warning. Returns whether it was opened.
bool openLink(System& system, const std::string& link);

} // namespace engine
