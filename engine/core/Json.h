#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads JSON that comes from outside. Nothing when it is malformed, or nested so deeply that
/// copying, comparing or writing it could exhaust the stack.
[[nodiscard]] std::optional<nlohmann::json> parseJson(std::string_view text);
/// Never fails: bytes that are not UTF-8 become replacement characters.
[[nodiscard]] std::string toJsonText(const nlohmann::json& value);

} // namespace engine
