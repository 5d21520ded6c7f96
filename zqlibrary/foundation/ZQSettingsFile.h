#pragma once

#include "engine/core/EventBus.h"
#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQTable.h"
#include "zqlibrary/foundation/ZQTableToFile.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zq {

using ZQSettingValue = std::variant<bool, int, double, std::string>;
/// The default of each key.
using ZQSettingsFileConfig = std::map<std::string, ZQSettingValue>;

/// Calls `save` on every suspend and exit, for as long as the handle is kept.
engine::Subscription onSuspendOrExit(engine::EventBus& bus, std::function<void()> save);

/// The one key/value store of the game and the library. It lives in memory, and is written to its
/// file on request and on every suspend and exit.
///
/// A key keeps its kind from launch to launch. A saved value that gives way to one of another kind is
/// taken for damage, and a copy of the file is kept before it is replaced.
class ZQSettingsFile {
public:
    static constexpr char kFileName[] = "ZQSettingsFile.json";

    /// Runs `init`.
    ZQSettingsFile(ZQTableToFile& store, engine::EventBus& bus, engine::System& system,
                   const std::optional<ZQSettingsFileConfig>& config);
    ZQSettingsFile(const ZQSettingsFile&) = delete;
    ZQSettingsFile& operator=(const ZQSettingsFile&) = delete;
    ~ZQSettingsFile();

    [[nodiscard]] const nlohmann::json& get() const { return *record_; }
    /// After a failure the values stay in memory for the next save.
    bool save();
    /// Completes the record from the defaults and saves it.
    void init();

    void write(std::string_view key, const ZQSettingValue& value, bool saveNow = false);
    /// Nothing when the key is missing or holds another kind: `read<int>("wins").value_or(0)`.
    template <table::Scalar T>
    [[nodiscard]] std::optional<T> read(std::string_view key) const
    {
        return table::valueAt<T>(get(), key);
    }
    /// Adds 1 to a counter, which starts at 0 and never overflows. Returns the new count.
    int increment(std::string_view key);

    /// For records and lists. Null is absent, and writing it removes the key.
    void writeJson(std::string_view key, const nlohmann::json& value, bool saveNow = false);
    [[nodiscard]] const nlohmann::json& readJson(std::string_view key) const { return table::at(get(), key); }

private:
    ZQTableToFile& store_;
    engine::System& system_;
    std::optional<ZQSettingsFileConfig> config_;
    std::unique_ptr<nlohmann::json> record_;
    std::unique_ptr<nlohmann::json> asLoaded_;
    engine::Subscription autosave_;
};

} // namespace zq
