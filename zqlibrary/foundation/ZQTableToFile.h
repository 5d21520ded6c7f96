#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace engine {
class EventBus;
}

namespace zq {

/// On the file store's bus, when a write has failed. The file keeps what it held before.
struct SaveFailed {
    std::string fileName;
    std::error_code reason;
};

/// On the file store's bus, when a file whose writes had failed has been written again.
struct SaveRestored {
    std::string fileName;
    /// Whether no file is behind any more.
    bool allSaved = false;
};

/// How much of a damaged save its owner could not use.
enum class SaveDamage {
    /// A few values, which went back to their defaults. The rest is kept.
    someValues,
    /// All of it: the file was unreadable, or not what it should be, so its owner starts on defaults.
    wholeFile,
};

/// On the file store's bus, once a copy of a damaged save has been kept.
struct SaveDamaged {
    std::string fileName;
    /// The full path of the copy.
    std::string copy;
    SaveDamage damage = SaveDamage::someValues;
};

/// Keeps JSON values in files of the documents folder. No content of a file can stop the game, and
/// a save that was found damaged is never replaced before a copy of it has been kept.
///
/// It reports on its bus what fails, what is written again after failing, and what damage it has
/// kept a copy of. Telling the player is for whoever listens.
class ZQTableToFile {
public:
    static constexpr char kDefaultFileName[] = "data.txt";

    ZQTableToFile(engine::Files& files, engine::System& system, engine::EventBus& bus)
        : files_{files}, system_{system}, bus_{bus}
    {
    }
    ZQTableToFile(const ZQTableToFile&) = delete;
    ZQTableToFile& operator=(const ZQTableToFile&) = delete;

    /// Replaces the file, all or nothing. A failure prints a warning, is reported, and returns false.
    bool write(const nlohmann::json& table, const std::string& fileName = kDefaultFileName);
    /// The same for a change that its caller takes back when it cannot be saved: a failure is neither
    /// reported nor counted against the file, which stays as saved, or as behind, as it was.
    [[nodiscard]] bool writeOrLeave(const nlohmann::json& table, const std::string& fileName);
    /// Nothing when the file is not JSON, or, with a warning, when it cannot be opened.
    [[nodiscard]] std::optional<nlohmann::json> read(const std::string& fileName = kDefaultFileName) const;

    /// Whether the file holds what was last given for it: true until a write fails, or until damage
    /// in it cannot be set aside, and again once it has been written.
    [[nodiscard]] bool isSaved(const std::string& fileName) const;

    /// Whether a saved number is one that its owner could have written.
    using NumberCheck = std::function<bool(double)>;
    /// Reads a save. `defaults`, a record or a list, says what it should be, and stands in for a
    /// file that is missing or damaged. A record is completed from it: a value of another kind
    /// than its default, or a number that `isPossible` rejects, counts as missing, and keys without
    /// a default are kept. A list is completed position by position, so a list that may be saved
    /// shorter needs an empty default.
    [[nodiscard]] nlohmann::json load(const std::string& fileName, const nlohmann::json& defaults,
                                      const NumberCheck& isPossible = {});
    /// For damage that only the owner of a save can tell. `load` calls it for all that it finds.
    void keepDamaged(const std::string& fileName, SaveDamage damage = SaveDamage::someValues);

private:
    bool replace(const nlohmann::json& table, const std::string& fileName, bool reportFailure);
    void failed(const std::string& fileName, const std::error_code& error);

    struct Unkept {
        std::error_code error;
        SaveDamage damage;
    };

    engine::Files& files_;
    engine::System& system_;
    engine::EventBus& bus_;
    /// Damaged files of which no copy could be made yet.
    std::map<std::string, Unkept> unkept_;
    /// Files whose last write failed.
    std::set<std::string> failing_;
    /// Copies reported.
    std::set<std::string> reportedCopies_;
};

} // namespace zq
