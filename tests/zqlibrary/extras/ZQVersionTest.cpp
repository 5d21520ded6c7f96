#include "zqlibrary/extras/ZQVersion.h"

#include "engine/core/Error.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kWarning = "WARNING : ZQVersion : forwardToVersion - ";

struct ZQVersionTest : testing::Test {
    test::FakeFiles files;
    test::FakeSystem system;
    engine::EventBus bus;
    ZQTableToFile store{files, system, bus};

    std::optional<ZQVersionConfig> config{
        {.version = 4, .fixtures = {{2, {"Saves", "rename"}}, {4, {"Saves", "split"}}}}};
    bool splitSucceeds = true;
    std::vector<std::string> ran;

    void setSavedVersion(const json& version)
    {
        files.put("ZQSettingsFile.json", json{{"ZQVersionNumber", version}}.dump());
    }
    json savedVersion() { return json::parse(files.get("ZQSettingsFile.json"))["ZQVersionNumber"]; }

    /// One run of a game, which ends without saving.
    void launch()
    {
        ZQSettingsFile settings{store, bus, system, ZQSettingsFileConfig{}};
        ZQVersion version{settings, system, config};
        version.define({"Saves", "rename"}, [this] {
            ran.push_back("rename from " + savedVersion().dump());
            return true;
        });
        version.define({"Saves", "split"}, [this] {
            ran.push_back("split from " + savedVersion().dump());
            return splitSucceeds;
        });
        version.init();
    }
};

TEST_F(ZQVersionTest, NewDataStartsAtTheConfiguredVersion)
{
    launch();
    EXPECT_EQ(savedVersion(), 4);
    launch();
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_FALSE(system.printed(kWarning));
}

TEST_F(ZQVersionTest, AFailedMigrationGoesOnWhereItStoppedAtTheNextLaunch)
{
    setSavedVersion(1);
    splitSucceeds = false;
    launch();
    EXPECT_EQ(savedVersion(), 3);

    splitSucceeds = true;
    launch();
    launch();
    EXPECT_EQ(savedVersion(), 4);
    EXPECT_THAT(ran, ElementsAre("rename from 1", "split from 3", "split from 3"));
    EXPECT_THAT(system.console,
                ElementsAre(kWarning + "failed when running fixture #3! (current version: 3)"));
}

TEST_F(ZQVersionTest, DataOfANewerOrUnknownVersionIsLeftAlone)
{
    const std::pair<json, std::string> cases[] = {{5, "update version is older that current version!"},
                                                  {"two", "current version is unknown!"},
                                                  {-2'000'000'000, "current version is unknown!"}};
    for (const auto& [version, problem] : cases) {
        system.console.clear();
        setSavedVersion(version);
        launch();
        EXPECT_EQ(savedVersion(), version);
        EXPECT_THAT(system.console, ElementsAre(kWarning + problem));
    }
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(ZQVersionTest, AMissingMigrationOrConfigurationStopsTheProgram)
{
    const auto stopsWith = [](const char* text) {
        return testing::ThrowsMessage<engine::Error>(testing::StrEq(text));
    };
    setSavedVersion(1);
    config->fixtures[2].module = "Scores";
    EXPECT_THAT([this] { launch(); },
                stopsWith("ERROR : ZQVersion : loadFixture - load method rename not found!"));
    config.reset();
    EXPECT_THAT([this] { launch(); }, stopsWith("ERROR : ZQVersion : init - configZQVersion not found!"));
    EXPECT_EQ(savedVersion(), 1);
}

} // namespace
} // namespace zq
