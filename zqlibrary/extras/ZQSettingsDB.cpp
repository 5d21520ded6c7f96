/*
 * Stores settings as text in a table of names and values. `init` creates the table and a row for
 * each configured default; after that `save` only updates rows and `load` only reads them, so a
 * key without a row never gains one through them.
 */
#include "zqlibrary/extras/ZQSettingsDB.h"

#include <fmt/format.h>

#include <utility>

namespace zq {

namespace {

std::string textOf(const ZQSettingsDB::Value& value)
{
    // The type is lost here: the integer 5 and the string "5" are stored alike, and whoever loads
    // the value must know which it was.
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace

ZQSettingsDB::ZQSettingsDB(ZQDB& db, engine::System& system, const ZQLibraryConfig& configZQ,
                           std::vector<Setting> configZQSettings)
    : db_{db}, system_{system}, debug_{configZQ.debug}, defaults_{std::move(configZQSettings)}
{
    init();
}

void ZQSettingsDB::init()
{
    db_.execute("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT)");
    // The name is the primary key, so `OR IGNORE` skips settings already stored, and a repeated
    // `init` keeps saved values.
    for (const auto& [key, defaultValue] : defaults_)
        db_.execute("INSERT OR IGNORE INTO settings (name, value) VALUES (?, ?)",
                    {key, textOf(defaultValue)});
}

void ZQSettingsDB::save(const std::string& key, const Value& value)
{
    const auto changed = db_.execute("UPDATE settings SET value = ? WHERE name = ?", {textOf(value), key});
    if (debug_ && changed == 0)
        reportMissing(key);
}

std::optional<std::string> ZQSettingsDB::load(const std::string& key)
{
    const auto rows = db_.query("SELECT value FROM settings WHERE name = ?", {key});
    if (rows.empty()) {
        reportMissing(key);
        return std::nullopt;
    }
    return rows.front().text(0);
}

void ZQSettingsDB::reportMissing(const std::string& key)
{
    system_.print(fmt::format("ERROR: [ZQSettings DB] Key: {} not found. Verify config file.", key));
}

} // namespace zq
