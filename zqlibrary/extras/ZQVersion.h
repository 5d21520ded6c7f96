#pragma once

#include "engine/host/System.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zq {

inline constexpr char kZQVersionNumber[] = "ZQVersionNumber";

/// Names one migration, which the game supplies with `ZQVersion::define`.
struct ZQFixture {
    std::string module;
    std::string load;

    friend auto operator<=>(const ZQFixture&, const ZQFixture&) = default;
};

struct ZQVersionConfig {
    /// The version of the data that this build expects.
    int version = 1;
    /// Each under the version that it brings the data to. A version without one needs no change.
    std::map<int, ZQFixture> fixtures;
};

/// Keeps the version of the player's data in the settings, and brings older data forward step by
/// step. Each step is saved as soon as it is done, so an interrupted migration goes on where it stopped.
///
///     ZQVersion version{settings, system, {{.version = 2, .fixtures = {{2, {"Saves", "splitName"}}}}}};
///     version.define({"Saves", "splitName"}, [&] { return splitName(settings); });
///     version.init();
class ZQVersion {
public:
    /// Returns whether it succeeded. One that fails is tried again by the next `init`.
    using Migration = std::function<bool()>;

    ZQVersion(ZQSettingsFile& settings, engine::System& system, std::optional<ZQVersionConfig> config);

    void define(const ZQFixture& fixture, Migration migration);

    /// Migrates to the configured version. Data without a version is new, and just gets that one.
    void init();
    /// Data that is newer than `target`, or whose version cannot be read, is reported and left alone.
    void forwardToVersion(int target);
    /// Runs a migration. One that was not defined is an `Error`.
    [[nodiscard]] bool loadFixture(const ZQFixture& fixture);

private:
    [[nodiscard]] const ZQVersionConfig& config() const;
    void setVersion(int version);
    void warn(const std::string& problem);

    ZQSettingsFile& settings_;
    engine::System& system_;
    std::optional<ZQVersionConfig> config_;
    std::map<ZQFixture, Migration> migrations_;
};

} // namespace zq
