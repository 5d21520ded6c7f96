/*
 * Brings stored data from its saved version to the configured one by running migrations in
 * ascending order. `init` either stamps new data or calls `forwardToVersion`, which raises the
 * version by one at a time and saves after each success. Migrations must be passed to `define`
 * before that, since `loadFixture` requires each one it is asked for.
 */
#include "zqlibrary/extras/ZQVersion.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace zq {

ZQVersion::ZQVersion(ZQSettingsFile& settings, engine::System& system, std::optional<ZQVersionConfig> config)
    : settings_{settings}, system_{system}, config_{std::move(config)}
{
}

void ZQVersion::define(const ZQFixture& fixture, Migration migration)
{
    migrations_.insert_or_assign(fixture, std::move(migration));
}

void ZQVersion::init()
{
    // A stored value that cannot be read as a version is not new data: it goes to
    // `forwardToVersion`, which warns and leaves it.
    if (settings_.readJson(kZQVersionNumber).is_null())
        setVersion(config().version);
    else
        forwardToVersion(config().version);
}

void ZQVersion::forwardToVersion(int target)
{
    const auto stored = settings_.read<int>(kZQVersionNumber);
    if (!stored || *stored < 0) {
        warn("current version is unknown!");
        return;
    }
    if (target < *stored) {
        warn("update version is older that current version!");
        return;
    }

    const auto& fixtures = config().fixtures;
    // From 1 to 3 this looks up fixtures 2 and 3. With equal versions nothing runs and nothing is
    // saved.
    for (int version = *stored; version < target; ++version) {
        const auto fixture = fixtures.find(version + 1);
        if (fixture != fixtures.end() && !loadFixture(fixture->second)) {
            warn(fmt::format("failed when running fixture #{0}! (current version: {0})", version));
            return;
        }
        setVersion(version + 1);
    }
}

bool ZQVersion::loadFixture(const ZQFixture& fixture)
{
    const auto migration = migrations_.find(fixture);
    engine::require(migration != migrations_.end(),
                    fmt::format("ERROR : ZQVersion : loadFixture - load method {} not found!", fixture.load));
    return migration->second();
}

const ZQVersionConfig& ZQVersion::config() const
{
    engine::require(config_.has_value(), "ERROR : ZQVersion : init - configZQVersion not found!");
    return *config_;
}

void ZQVersion::setVersion(int version)
{
    settings_.write(kZQVersionNumber, version);
    settings_.save();
}

void ZQVersion::warn(const std::string& problem)
{
    system_.print("WARNING : ZQVersion : forwardToVersion - " + problem);
}

} // namespace zq
