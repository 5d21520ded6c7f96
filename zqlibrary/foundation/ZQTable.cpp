/*
 * Reads, completes, searches and prints JSON data whose shape is not known beforehand. Reading
 * goes through `at` and `as`, which answer a missing key or a wrong kind with null or nothing
 * instead of throwing. Filling in defaults and merging share one recursion, in which `complete`
 * walks a record or list and `completeEntry` decides about each value, and differ only in the
 * overwrite flag. Positions in lists count from 1 towards the caller.
 */
#include "zqlibrary/foundation/ZQTable.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zq::table {

using nlohmann::json;

namespace {

// One lasting null, so that `at` can return a reference even when there is nothing to refer to.
const json kAbsent;

template <typename Whole>
std::optional<Whole> wholeNumber(const json& value)
{
    const auto ifInRange = [](auto number) {
        return std::in_range<Whole>(number) ? std::optional{static_cast<Whole>(number)} : std::nullopt;
    };
    // Unsigned goes first, because the integer test below is true for unsigned values too, and
    // reading a very large one as signed would change it.
    if (value.is_number_unsigned())
        return ifInRange(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return ifInRange(value.get<std::int64_t>());

    // Unlike the largest whole number, the lowest and its negation are exact as doubles.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Whole>::lowest());
    // What is left is a floating-point number or no number at all: 3.0 gives 3, while 3.5 gives
    // nothing. For int the accepted range is -2147483648 up to, but not including, 2147483648.
    const auto number = as<double>(value);
    if (!number || *number != std::trunc(*number) || *number < lowest || *number >= -lowest)
        return std::nullopt;
    return static_cast<Whole>(*number);
}

void printEntries(engine::System& system, const json& table, std::size_t indent)
{
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        const auto key = table.is_array() ? std::to_string(++position) : name;
        const auto lead = fmt::format("{:{}}[{}] => ", "", indent, key);
        if (value.is_structured()) {
            system.print(lead + "table {");
            // The lead takes the indent, the key and 6 more characters. The closing brace
            // therefore stands under the word `table`, and the inner entries 2 further in.
            printEntries(system, value, indent + key.size() + 8);
            system.print(fmt::format("{:{}}}}", "", indent + key.size() + 6));
        } else {
            // Quotes tell the string "1" from the number 1.
            system.print(lead + (value.is_string() ? '"' + textOf(value) + '"' : textOf(value)));
        }
    }
}

/// Both records, or both lists: then their entries are taken key by key, or position by position.
bool isSameShape(const json& left, const json& right)
{
    return (left.is_object() && right.is_object()) || (left.is_array() && right.is_array());
}

json emptyLike(const json& value)
{
    return value.is_array() ? json::array() : json::object();
}

void complete(json& options, const json& defaults, bool overwrite);

// Three outcomes: two records or two lists are merged, a null or overwritten value is replaced,
// and any other value stays. For a value 1 and a fallback {"b": 2}, the 1 stays without
// `overwrite` and becomes {"b": 2} with it.
void completeEntry(json& value, const json& fallback, bool overwrite)
{
    if (!isSameShape(value, fallback) && (value.is_null() || overwrite)) {
        if (!fallback.is_structured()) {
            value = fallback;
            return;
        }
        // Filled entry by entry, so that no null of the defaults comes along.
        value = emptyLike(fallback);
    }
    if (isSameShape(value, fallback))
        complete(value, fallback, overwrite);
}

/// A null among the defaults is absent: it neither adds a key nor replaces a value.
void complete(json& options, const json& defaults, bool overwrite)
{
    // Callers ensure that both sides have the same shape, so whatever is not a record here is a
    // list.
    if (options.is_object()) {
        // Indexing a missing key creates it as null, which `completeEntry` then fills. Skipping
        // null fallbacks first keeps empty keys from appearing.
        for (const auto& [key, fallback] : defaults.items())
            if (!fallback.is_null())
                completeEntry(options[key], fallback, overwrite);
        return;
    }
    // [1] completed from [5, 6, 7] becomes [1, 6, 7], or [5, 6, 7] with `overwrite`.
    for (std::size_t position = 0; position < defaults.size(); ++position) {
        if (defaults[position].is_null())
            continue;
        // A shorter list grows up to this position; the gap before it, if any, stays absent.
        while (options.size() <= position)
            options.push_back(nullptr);
        completeEntry(options[position], defaults[position], overwrite);
    }
}

} // namespace

template <Scalar T>
std::optional<T> as(const json& value)
{
    // The value is fetched only after its kind has been checked, since `get` throws on a mismatch.
    // A whole number also passes as a double.
    const auto onlyIf = [&](bool fits) { return fits ? std::optional{value.get<T>()} : std::nullopt; };
    if constexpr (std::same_as<T, bool>)
        return onlyIf(value.is_boolean());
    else if constexpr (std::same_as<T, std::string>)
        return onlyIf(value.is_string());
    else if constexpr (std::same_as<T, double>)
        return onlyIf(value.is_number());
    else
        return wholeNumber<T>(value);
}

// The template's body is visible only here, so each type that `Scalar` admits needs its own
// instantiation for other files to link.
template std::optional<bool> as(const json&);
template std::optional<int> as(const json&);
template std::optional<std::int64_t> as(const json&);
template std::optional<double> as(const json&);
template std::optional<std::string> as(const json&);

const json& at(const json& record, std::string_view key)
{
    // `find` gives the end for anything that is not an object, so lists and plain values need no
    // check. The result refers into `record` and must not outlive it.
    const auto found = record.find(key);
    return found == record.end() ? kAbsent : *found;
}

json& insertDefaultKeys(json& options, const json& defaults, bool overwrite)
{
    if (options.is_null())
        options = emptyLike(defaults);
    // When the outer shapes differ, `options` stays as it is, even with `overwrite`.
    if (isSameShape(options, defaults))
        complete(options, defaults, overwrite);
    return options;
}

json& merge(json& target, const json& source)
{
    // Merging {"a": null, "b": 3} into {"a": 1, "b": 2} gives {"a": 1, "b": 3}.
    return insertDefaultKeys(target, source, true);
}

json copy(const json& table)
{
    return table;
}

std::optional<ZQKey> search(const json& table, const json& value)
{
    const auto found = std::find(table.begin(), table.end(), value);
    // A plain value iterates as a single element and could match itself, hence the check for a
    // record or list.
    if (!table.is_structured() || found == table.end())
        return std::nullopt;
    if (table.is_object())
        return found.key();
    // Searching [7, 9] for 9 gives 2.
    return static_cast<int>(found - table.begin()) + 1;
}

int instances(const json& list, const json& value)
{
    // JSON numbers compare by value, so 1 and 1.0 count as the same.
    return list.is_array() ? static_cast<int>(std::count(list.begin(), list.end(), value)) : 0;
}

void shuffle(json& list, engine::Random& random)
{
    engine::require(list.is_array(), "table.shuffle() expected a table, got nil");
    // From the end down, each position swaps with one drawn from those up to and including itself,
    // so an entry may stay in place. Lists of fewer than two entries draw nothing.
    for (int last = static_cast<int>(list.size()); last >= 2; --last)
        std::swap(list[last - 1], list[random.integer(last) - 1]);
}

std::string textOf(const json& value)
{
    return value.is_string() ? value.get<std::string>() : engine::toJsonText(value);
}

void printTable(engine::System& system, const json& value, std::string_view prefix)
{
    if (!value.is_structured()) {
        system.print(fmt::format("{}  {}", prefix, textOf(value)));
        return;
    }
    system.print(fmt::format("{}table {{", prefix));
    printEntries(system, value, 2);
    system.print("}");
}

} // namespace zq::table
