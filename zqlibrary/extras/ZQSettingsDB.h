#pragma once

#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQDB.h"
#include "zqlibrary/foundation/ZQLibraryConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

/// Named settings in the database, for a game that wants each change on disk at once. Only those that
/// its configuration lists exist, and all of them come back as text.
class ZQSettingsDB {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    struct Setting {
        std::string key;
        Value defaultValue;
    };

    /// Runs `init`.
    ZQSettingsDB(ZQDB& db, engine::System& system, const ZQLibraryConfig& configZQ,
                 std::vector<Setting> configZQSettings);

    /// Gives the settings that are not stored yet their defaults.
    void init();
    /// A key that does not exist is not created. A debug build reports it.
    void save(const std::string& key, const Value& value);
    /// A key that does not exist is reported, and gives nothing.
    [[nodiscard]] std::optional<std::string> load(const std::string& key);

private:
    void reportMissing(const std::string& key);

    ZQDB& db_;
    engine::System& system_;
    bool debug_;
    std::vector<Setting> defaults_;
};

} // namespace zq
