#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The addresses, identifiers and keys of outside services, as the services file gives them. An
/// address that is not set is not contacted. The values may be secrets: never print or log them.
class ServiceSettings {
public:
    /// With nothing set.
    ServiceSettings() = default;
    /// Reads JSON records of texts and whole numbers. Anything else is an `Error`, which names
    /// `source` and quotes no value.
    ServiceSettings(std::string_view json, std::string_view source);

    /// A key is the path to a value, such as "analytics.android". Null and "" count as not set.
    [[nodiscard]] std::optional<std::string> find(std::string_view key) const;
    /// The same, with "" for a value that is not set.
    [[nodiscard]] std::string text(std::string_view key) const { return find(key).value_or(""); }

private:
    void add(const nlohmann::json& record, const std::string& prefix, std::string_view source);

    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
