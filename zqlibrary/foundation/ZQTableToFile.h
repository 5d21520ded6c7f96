#pragma once

#include "engine/core/Subscription.h"
#include "engine/host/Files.h"
#include "engine/host/System.h"
#include "engine/runtime/Dialogs.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Timers;
}

namespace zq {

/// What the player is told about the saves, in the game's words. Without an alert only the console
/// hears of it.
struct ZQTableToFileConfig {
    /// When saves start to fail. "{reason}" in its message is why.
    std::optional<engine::Alert> unsavedAlert;
    /// When damaged saves have been set aside. "{copies}" in its message is where they are kept, one
    /// a line.
    std::optional<engine::Alert> damagedAlert;
};

/// Keeps JSON values in files of the documents folder. No content of a file can stop the game, and
/// a save that was found damaged is never replaced before a copy of it has been kept.
///
/// The player hears once that saves fail, however many fail after it. Only when every file that
/// failed has been written again is saving back to normal, and a failure after that is news again.
/// Damaged saves that are found together, as at a launch, are told of in one alert.
class ZQTableToFile {
public:
    static constexpr char kDefaultFileName[] = "data.txt";

    /// Tells only the console.
    ZQTableToFile(engine::Files& files, engine::System& system) : files_{files}, system_{system} {}
    /// Tells the player too, with the alerts of `config`.
    ZQTableToFile(engine::Files& files, engine::System& system, engine::Dialogs& dialogs,
                  engine::Timers& timers, const std::optional<ZQTableToFileConfig>& config);
    ZQTableToFile(const ZQTableToFile&) = delete;
    ZQTableToFile& operator=(const ZQTableToFile&) = delete;

    /// Replaces the file, all or nothing. A failure prints a warning and returns false.
    bool write(const nlohmann::json& table, const std::string& fileName = kDefaultFileName);
    /// Nothing when the file is not JSON, or, with a warning, when it cannot be opened.
    [[nodiscard]] std::optional<nlohmann::json> read(const std::string& fileName = kDefaultFileName) const;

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
    void keepDamaged(const std::string& fileName);

private:
    void failed(const std::string& fileName, const std::error_code& error);
    void tellDamaged(const engine::File& copy);
    void showDamaged();

    engine::Files& files_;
    engine::System& system_;
    engine::Dialogs* dialogs_ = nullptr;
    engine::Timers* timers_ = nullptr;
    ZQTableToFileConfig config_;
    /// Damaged files of which no copy could be made yet, and why.
    std::map<std::string, std::error_code> unkept_;
    /// Files whose last write failed.
    std::set<std::string> failing_;
    /// Copies told of, and those to be told of together.
    std::set<std::string> toldCopies_;
    std::vector<std::string> untoldCopies_;
    engine::Subscription damagedAlert_;
};

} // namespace zq
