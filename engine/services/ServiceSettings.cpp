/*
 * Flattens the nested JSON records into one map of dotted keys when constructed, so that `find` is
 * a single lookup.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

ServiceSettings::ServiceSettings(std::string_view json, std::string_view source)
{
    // The parser's own message is not passed on: it quotes the text, which may be a key.
    const auto document = parseJson(json);
    require(document && document->is_object(),
            fmt::format("The services file {} is not a JSON object.", source));
    add(*document, "", source);
}

std::optional<std::string> ServiceSettings::find(std::string_view key) const
{
    // An empty text is stored but reported as not set; a null was never stored.
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

void ServiceSettings::add(const nlohmann::json& record, const std::string& prefix, std::string_view source)
{
    // A record "analytics" holding "android" recurses with the prefix "analytics." and stores
    // "analytics.android". A whole number such as 42 is kept as the text "42". Fractions, booleans
    // and arrays throw, and the message carries the key but not the value.
    for (const auto& [name, value] : record.items()) {
        const auto key = prefix + name;
        if (value.is_object())
            add(value, key + '.', source);
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_number_integer())
            values_[key] = value.dump();
        else if (!value.is_null())
            throw Error{fmt::format("In the services file {}, \"{}\" is not a text.", source, key)};
    }
}

} // namespace engine
