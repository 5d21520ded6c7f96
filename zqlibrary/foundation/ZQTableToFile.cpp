/*
 * Writes JSON values to files, reads them back, and repairs what was read against the caller's
 * defaults. When load has to replace anything, it passes the file to keepDamaged, which tries to
 * set a copy aside. Until that succeeds the file stays in unkept_, and replace refuses to write
 * over it, though each write tries the copy again first. Reported failures stay in failing_ until
 * a write succeeds, and isSaved consults both collections.
 */
#include "zqlibrary/foundation/ZQTableToFile.h"

#include "engine/core/Error.h"
#include "engine/core/EventBus.h"
#include "engine/core/Json.h"
#include "engine/host/DamagedFile.h"
#include "zqlibrary/foundation/ZQTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {

using nlohmann::json;

namespace {

enum class Replaced { nothing, inside, whole };

/// Replaces what is of another kind than its default, or impossible.
Replaced replaceDamage(json& value, const json& fallback, const ZQTableToFile::NumberCheck& isPossible)
{
    // A saved 2 and a default of 1.5 have different JSON types, integer and float, yet the saved
    // value must pass, so all numbers count as one kind.
    const bool bothNumbers = value.is_number() && fallback.is_number();
    if ((value.type() != fallback.type() && !bothNumbers) ||
        (bothNumbers && isPossible && !isPossible(value.get<double>()))) {
        value = fallback;
        return Replaced::whole;
    }
    bool replaced = false;
    // Only keys with a default are compared, and a null is passed over like an absent key, not as
    // damage. Lists are not entered, so their elements go unchecked.
    if (value.is_object())
        for (const auto& [key, inner] : fallback.items())
            if (!table::at(value, key).is_null())
                replaced |= replaceDamage(value[key], inner, isPossible) != Replaced::nothing;
    return replaced ? Replaced::inside : Replaced::nothing;
}

} // namespace

bool ZQTableToFile::write(const json& table, const std::string& fileName)
{
    return replace(table, fileName, true);
}

bool ZQTableToFile::writeOrLeave(const json& table, const std::string& fileName)
{
    return replace(table, fileName, false);
}

bool ZQTableToFile::replace(const json& table, const std::string& fileName, bool reportFailure)
{
    engine::require(!table.is_null(), "ERROR : ZQTableToFile : write - table to write is nil!");
    if (unkept_.contains(fileName))
        keepDamaged(fileName);
    // Looked up again because keepDamaged removes the entry once the file may be replaced.
    if (const auto unkept = unkept_.find(fileName); unkept != unkept_.end()) {
        if (reportFailure)
            failed(fileName, unkept->second.error);
        return false;
    }

    if (const auto error = files_.replace({fileName}, engine::toJsonText(table))) {
        system_.print(fmt::format("WARNING : ZQTableToFile : write - File {} could not be written: {}.",
                                  files_.pathOf({fileName}).string(), error.message()));
        if (reportFailure)
            failed(fileName, error);
        return false;
    }
    // Erased before allSaved is worked out: with two files behind, writing one reports false, and
    // writing the other then reports true.
    if (failing_.erase(fileName) != 0)
        bus_.dispatch(SaveRestored{.fileName = fileName, .allSaved = failing_.empty()});
    return true;
}

std::optional<json> ZQTableToFile::read(const std::string& fileName) const
{
    if (const auto text = files_.read({fileName}))
        return engine::parseJson(*text);
    system_.print(fmt::format("WARNING : ZQTableToFile : read - File {} {}.",
                              files_.pathOf({fileName}).string(),
                              files_.exists({fileName}) ? "cannot be read" : "does not exist"));
    return std::nullopt;
}

bool ZQTableToFile::isSaved(const std::string& fileName) const
{
    return !failing_.contains(fileName) && !unkept_.contains(fileName);
}

json ZQTableToFile::load(const std::string& fileName, const json& defaults, const NumberCheck& isPossible)
{
    auto saved = read(fileName).value_or(nullptr);
    // A missing or unparsable file arrives as null, which is neither a record nor a list and so
    // counts as wholly damaged.
    if (const auto replaced = replaceDamage(saved, defaults, isPossible); replaced != Replaced::nothing)
        keepDamaged(fileName, replaced == Replaced::whole ? SaveDamage::wholeFile : SaveDamage::someValues);
    table::insertDefaultKeys(saved, defaults);
    return saved;
}

// Relies on SaveDamage listing its values from least to worst, because std::max compares them by
// order. The retry in replace passes someValues, which cannot lower a wholeFile found earlier.
void ZQTableToFile::keepDamaged(const std::string& fileName, SaveDamage damage)
{
    // Until a copy can be made, the damage stays as great as the worst found.
    if (const auto unkept = unkept_.find(fileName); unkept != unkept_.end())
        damage = std::max(damage, unkept->second.damage);
    const auto kept = engine::keepDamagedFile(files_, system_, fileName);
    if (kept.mayReplace())
        unkept_.erase(fileName);
    else
        unkept_.insert_or_assign(fileName, Unkept{.error = kept.error, .damage = damage});
    if (kept.copy && reportedCopies_.insert(kept.copy->name).second)
        bus_.dispatch(
            SaveDamaged{.fileName = fileName, .copy = files_.pathOf(*kept.copy).string(), .damage = damage});
}

void ZQTableToFile::failed(const std::string& fileName, const std::error_code& error)
{
    failing_.insert(fileName);
    bus_.dispatch(SaveFailed{.fileName = fileName, .reason = error});
}

} // namespace zq
