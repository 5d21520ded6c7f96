#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <set>
#include <string>

namespace zq {

/// Keeps JSON values in files of the documents folder. No content of a file can stop the game, and
/// a save that was found damaged is never replaced before a copy of it has been kept.
class ZQTableToFile {
public:
    static constexpr char kDefaultFileName[] = "data.txt";

    ZQTableToFile(engine::Files& files, engine::System& system) : files_{files}, system_{system} {}
    ZQTableToFile(const ZQTableToFile&) = delete;
    ZQTableToFile& operator=(const ZQTableToFile&) = delete;

    /// Replaces the file, all or nothing. A failure prints a warning and returns false.
    bool write(const nlohmann::json& table, const std::string& fileName = kDefaultFileName);
    /// Nothing when the file is not JSON, or, with a warning, when it cannot be opened.
    [[nodiscard]] std::optional<nlohmann::json> read(const std::string& fileName = kDefaultFileName) const;

    /// Reads a save. `defaults`, a record or a list, says what it should be, and stands in for a
    /// file that is missing or damaged. A record is completed from it: a value of another kind
    /// than its default counts as missing, and keys without a default are kept. A list is completed
    /// position by position, so a list that may be saved shorter needs an empty default.
    [[nodiscard]] nlohmann::json load(const std::string& fileName, const nlohmann::json& defaults);
    /// For damage that only the owner of a save can tell. `load` calls it for all that it finds.
    void keepDamaged(const std::string& fileName);

private:
    engine::Files& files_;
    engine::System& system_;
    /// Damaged files of which no copy could be made yet.
    std::set<std::string> unkept_;
};

} // namespace zq
