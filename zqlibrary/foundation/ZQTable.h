#pragma once

#include "engine/core/Random.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQKey.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Operations on open-ended data. A record is a JSON object and a list a JSON array; null is absent.
namespace zq::table {

template <typename T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

/// The value, or nothing when it is of another kind. A whole number must be whole and in range.
template <Scalar T>
[[nodiscard]] std::optional<T> as(const nlohmann::json& value);

/// What a record holds under the key. Null when it lacks the key or is no record at all.
[[nodiscard]] const nlohmann::json& at(const nlohmann::json& record, std::string_view key);

/// The safe way to read saved data: whatever is missing or of the wrong kind gives nothing.
template <Scalar T>
[[nodiscard]] std::optional<T> valueAt(const nlohmann::json& record, std::string_view key)
{
    return as<T>(at(record, key));
}

/// Gives `options` the keys of `defaults` that it lacks, also within records that both have. A list
/// is a record whose keys are its positions: a shorter one is completed from the default's later
/// positions. With `overwrite`, the other values are replaced too. Returns `options`.
nlohmann::json& insertDefaultKeys(nlohmann::json& options, const nlohmann::json& defaults,
                                  bool overwrite = false);
/// Stores the values of `source` in `target`, merging the records and the lists that both have, and
/// passing over the nulls of `source`. Returns `target`.
nlohmann::json& merge(nlohmann::json& target, const nlohmann::json& source);
[[nodiscard]] nlohmann::json copy(const nlohmann::json& table);
/// A record's key or a list's lowest position that holds the value.
[[nodiscard]] std::optional<ZQKey> search(const nlohmann::json& table, const nlohmann::json& value);
/// How many positions of the list hold the value.
[[nodiscard]] int instances(const nlohmann::json& list, const nlohmann::json& value);
void shuffle(nlohmann::json& list, engine::Random& random);

/// A string as it is, and anything else as JSON.
[[nodiscard]] std::string textOf(const nlohmann::json& value);
/// Prints a value for debugging, one entry a line. `prefix` stands before the first line.
void printTable(engine::System& system, const nlohmann::json& value, std::string_view prefix = {});

} // namespace zq::table
