#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 64;

bool isDeeperThan(const json& value, int depth)
{
    const auto tooDeep = [depth](const json& inner) { return isDeeperThan(inner, depth - 1); };
    return value.is_structured() && (depth == 0 || std::any_of(value.begin(), value.end(), tooDeep));
}

} // namespace

std::optional<json> parseJson(std::string_view text)
{
    // Parsing and destroying do not recurse, so they are safe at any depth.
    auto value = json::parse(text, nullptr, false);
    if (value.is_discarded() || isDeeperThan(value, kMaxDepth))
        return std::nullopt;
    return std::optional<json>{std::in_place, std::move(value)};
}

std::string toJsonText(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace engine
