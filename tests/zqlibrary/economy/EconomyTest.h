#pragma once

#include "engine/core/Error.h"
#include "engine/services/Analytics.h"
#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQAnalytics.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {

using Lines = std::vector<std::string>;

/// What the economy's modules stand on, for one launch.
struct Foundation : private engine::Analytics {
    explicit Foundation(Harness& app) : engine{app.engine()} {}

    engine::Engine& engine;
    Lines events; ///< Of the analytics.
    const zq::ZQDevices platform{engine.system};
    zq::ZQAnalytics analytics{*this, platform, {}};
    zq::ZQTableToFile tableToFile{engine.files, engine.system, engine.bus};
    zq::ZQSettingsFile settings{tableToFile, engine.bus, engine.system, zq::ZQSettingsFileConfig{}};

private:
    void start(std::string_view) override {}
    void logEvent(std::string_view name) override { events.emplace_back(name); }
};

/// Launches `Modules` again and again on the same documents.
template <typename Modules>
struct EconomyTest : testing::Test {
    Harness app;
    std::optional<Modules> game;

    /// Ends an earlier launch as a crash would.
    template <typename... Arguments>
    Modules& launch(const Arguments&... arguments)
    {
        game.reset();
        app.restart();
        return game.emplace(app, arguments...);
    }

    nlohmann::json saved(const std::string& file) { return nlohmann::json::parse(app.files.get(file)); }
};

inline auto stopsWith(const std::string& text)
{
    return testing::ThrowsMessage<engine::Error>(testing::StrEq(text));
}

} // namespace test
