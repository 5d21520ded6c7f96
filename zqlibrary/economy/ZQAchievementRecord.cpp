/*
 * Converts achievements to and from JSON by laying one over the other instead of replacing it.
 * `forEachField` names the saved fields once, and both `Reader` and `Writer` walk through it,
 * picking the `read` or `write` overload by the type of the field and descending into optionals,
 * maps and stages. Reading keeps what the achievement already holds wherever the record has
 * nothing usable, and remembers that something was of the wrong kind. Writing keeps the keys of
 * the record that the achievement does not know.
 */
#include "zqlibrary/economy/ZQAchievementRecord.h"

#include "zqlibrary/economy/Numbers.h"
#include "zqlibrary/foundation/ZQTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <concepts>
#include <type_traits>

namespace zq {

using nlohmann::json;

namespace {

/// In the order of `ZQComparison`.
constexpr std::array<std::string_view, 6> kComparisonNames{
    "evalEqual", "evalNotEqual", "evalGreater", "evalGreaterOrEqual", "evalLower", "evalLowerOrEqual"};

// Ignores const, so that one `forEachField` serves the reader, which changes the fields, and the
// writer, which gets a const record.
template <typename T, typename Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// The one list of saved fields, for reading and for writing.

void forEachField(Is<ZQAchievementCondition> auto& condition, auto visit)
{
    // The names are the keys in the file: renaming one here makes the value under the old key go
    // unread in existing files.
    visit("value", condition.value);
    visit("cumulative", condition.cumulative);
    visit("evalFunc", condition.evalFunc);
    visit("persists", condition.persists);
    visit("accumulatedValue", condition.accumulatedValue);
    visit("completed", condition.completed);
}

void forEachField(Is<ZQAchievement> auto& achievement, auto visit)
{
    visit("achievementID", achievement.achievementID);
    visit("level", achievement.level);
    visit("conditions", achievement.conditions);
    visit("sequentialConditions", achievement.sequentialConditions);
    visit("info", achievement.info);
    visit("facebookURL", achievement.facebookURL);
    visit("open", achievement.open);
    visit("completed", achievement.completed);
}

// Tells the types with a field list from the others, so that overload resolution sends them to the
// record versions of `read` and `write`.
template <typename T>
concept Record = Is<T, ZQAchievement> || Is<T, ZQAchievementCondition>;

template <typename T>
using NameMap = std::map<std::string, T, std::less<>>;

/// Each `read` returns whether the saved value was of the right kind, and else leaves its target alone.
class Reader {
public:
    [[nodiscard]] bool foundDamage() const { return foundDamage_; }

    template <typename T>
    bool readIfPresent(const json& saved, T& target)
    {
        // Null counts as missing and not as damage: the target keeps its value and the flag is not
        // raised.
        if (saved.is_null())
            return false;
        const bool understood = read(saved, target);
        // Once raised, the flag stays. Nested reads come through here too, so damage deep inside a
        // record reaches the final result although the record itself counts as read.
        foundDamage_ |= !understood;
        return understood;
    }

private:
    template <table::Scalar T>
    bool read(const json& saved, T& target)
    {
        const auto value = table::as<T>(saved);
        target = value.value_or(target);
        return value.has_value();
    }

    bool read(const json& saved, ZQAchievementValue& target)
    {
        // Integers become doubles as well, the one numeric kind of the variant. Arrays and objects
        // are refused.
        if (saved.is_number())
            target = saved.get<double>();
        else if (saved.is_boolean())
            target = saved.get<bool>();
        else if (saved.is_string())
            target = saved.get<std::string>();
        return saved.is_primitive();
    }

    bool read(const json& saved, ZQComparison& target)
    {
        const auto name = std::ranges::find(kComparisonNames, table::as<std::string>(saved).value_or(""));
        if (name == kComparisonNames.end())
            return false;
        // The position of the name is the value of the enumerator: "evalGreater" stands at 2 and
        // becomes `evalGreater`. A name that is not in the list has already been refused.
        target = static_cast<ZQComparison>(name - kComparisonNames.begin());
        return true;
    }

    template <typename T>
    bool read(const json& saved, std::optional<T>& target)
    {
        // Starts from the value already there, so that a nested map or list is merged with it. The
        // target is assigned only on success, so an empty optional stays empty when the saved
        // value is of the wrong kind.
        auto value = target.value_or(T{});
        if (!read(saved, value))
            return false;
        target = std::move(value);
        return true;
    }

    template <typename T>
    bool read(const json& saved, NameMap<T>& target)
    {
        if (!saved.is_object())
            return false;
        for (const auto& [name, entry] : saved.items()) {
            // A known entry is overlaid and a new one starts from defaults. An entry that cannot
            // be read is not added, and entries that the file lacks stay.
            auto value = target.contains(name) ? target.at(name) : T{};
            if (readIfPresent(entry, value))
                target[name] = std::move(value);
        }
        return true;
    }

    bool read(const json& saved, ZQAchievementStages& stages)
    {
        if (!saved.is_array())
            return false;
        // Stages are matched by position and grow but never shrink: with three in the target and
        // two in the file, the third stays as it was.
        stages.resize(std::max(stages.size(), saved.size()));
        for (std::size_t position = 0; position < saved.size(); ++position)
            readIfPresent(saved[position], stages[position]);
        return true;
    }

    bool read(const json& saved, Record auto& record)
    {
        forEachField(
            record, [&](const char* key, auto& field) { this->readIfPresent(table::at(saved, key), field); });
        // Wrong fields do not make the record itself fail; they have raised the flag on their own.
        return saved.is_object();
    }

    bool foundDamage_ = false;
};

/// Each `write` keeps what it can of the saved value.
struct Writer {
    static void write(const table::Scalar auto& value, json& saved) { saved = value; }
    // Doubles take this overload, so that whole ones are written as integers.
    static void write(double value, json& saved) { saved = savedNumber(value); }
    static void write(ZQComparison value, json& saved)
    {
        saved = kComparisonNames.at(static_cast<std::size_t>(value));
    }

    static void write(const ZQAchievementValue& value, json& saved)
    {
        // Writes just the held value, without its kind; the reader tells the kind from the JSON
        // type.
        std::visit([&saved](const auto& held) { write(held, saved); }, value);
    }

    template <typename T>
    static void write(const std::optional<T>& value, json& saved)
    {
        // The null is a mark for the record's `write`, which then removes the key.
        if (value)
            write(*value, saved);
        else
            saved = nullptr;
    }

    template <typename T>
    static void write(const NameMap<T>& values, json& saved)
    {
        // Something other than an object, such as the null of a key just created, could not hold
        // the names. Entries of an existing object that `values` lacks are left in place.
        if (!saved.is_object())
            saved = json::object();
        for (const auto& [name, value] : values)
            write(value, saved[name]);
    }

    static void write(const ZQAchievementStages& stages, json& saved)
    {
        if (!saved.is_array())
            saved = json::array();
        // Indexing one past the end of a JSON array appends a null, which the nested `write` turns
        // into an object. Saved stages beyond the last one stay.
        for (std::size_t position = 0; position < stages.size(); ++position)
            write(stages[position], saved[position]);
    }

    static void write(const Record auto& record, json& saved)
    {
        if (!saved.is_object())
            saved = json::object();
        forEachField(record, [&saved](const char* key, const auto& field) {
            write(field, saved[key]);
            // Without a `facebookURL`, for example, the line above leaves a null under that key,
            // and any older value goes with it here.
            if (saved[key].is_null())
                saved.erase(key);
        });
    }
};

} // namespace

bool readAchievement(const json& record, ZQAchievement& achievement)
{
    Reader reader;
    // A null record leaves the achievement as it is and gives true.
    reader.readIfPresent(record, achievement);
    return !reader.foundDamage();
}

void writeAchievement(const ZQAchievement& achievement, json& record)
{
    Writer::write(achievement, record);
}

} // namespace zq
