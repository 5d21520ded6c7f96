#include "zqlibrary/foundation/ZQSettingsFile.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace zq {
namespace {

using nlohmann::json;

const std::string kFile = ZQSettingsFile::kFileName;
const auto kDefaults = R"({"plays": 0, "name": "Ann"})"_json;

/// Saves can be written, but not copied aside; or not even read.
struct StubbornFiles : test::FakeFiles {
    bool refusesCopies = false;
    bool refusesReading = false;

    std::optional<std::string> read(const engine::File& file) const override
    {
        return refusesReading ? std::nullopt : FakeFiles::read(file);
    }
    std::error_code replace(const engine::File& file, std::string_view content) override
    {
        return refusesCopies && file.name != kFile ? std::make_error_code(std::errc::io_error)
                                                   : FakeFiles::replace(file, content);
    }
};

struct ZQSettingsFileTest : testing::Test {
    test::Harness app;
    StubbornFiles files;
    ZQTableToFile store{files, app.system, app.engine().bus};

    ZQSettingsFile open()
    {
        return {store, app.engine().bus, app.system, ZQSettingsFileConfig{{"plays", 0}, {"name", "Ann"}}};
    }
    json saved() { return json::parse(files.get(kFile)); }
};

TEST_F(ZQSettingsFileTest, CompletesTheFileAndKeepsKeysThatItDoesNotKnow)
{
    files.put(kFile, R"({"plays": 7.0, "future": {"a": [1]}, "off": false})");
    const auto settings = open();

    EXPECT_EQ(saved(), R"({"plays": 7, "name": "Ann", "future": {"a": [1]}, "off": false})"_json);
    EXPECT_EQ(settings.read<int>("plays"), 7);
    EXPECT_EQ(settings.read<bool>("off"), false);
    EXPECT_FALSE(settings.read<int>("future"));
    EXPECT_FALSE(files.exists({kFile + ".damaged"}));
}

TEST_F(ZQSettingsFileTest, ReachesTheFileOnRequestOnSuspendAndOnExit)
{
    auto settings = open();
    settings.increment("plays");
    EXPECT_EQ(saved()["plays"], 0);
    app.suspend();
    EXPECT_EQ(saved()["plays"], 1);
    app.resume();
    settings.write("plays", std::numeric_limits<int>::max(), true);
    EXPECT_EQ(saved()["plays"], settings.increment("plays"));
    settings.write("name", "Bo\xff");
    app.engine().exit();
    EXPECT_EQ(saved()["name"], "Bo\ufffd");
}

TEST_F(ZQSettingsFileTest, WithoutDefaultsItWarnsAndSavesNothing)
{
    const ZQSettingsFile settings{store, app.engine().bus, app.system, std::nullopt};
    EXPECT_TRUE(app.system.printed("read - File " + files.pathOf({kFile}).string() + " does not exist."));
    EXPECT_TRUE(app.system.printed("WARNING : ZQSettingsFile : init - configZQSettingsFile not found!"));
    EXPECT_FALSE(files.exists({kFile}));
}

TEST_F(ZQSettingsFileTest, EveryDamagedFileIsKeptBesideTheEarlierOnes)
{
    const std::string damages[] = {
        R"({"plays": 7)",
        "",
        std::string{"\0\xff\xfe", 3},
        "[1, 2]",
        "null",
        R"({"plays": 1e999})",
        R"({"plays": "many", "name": {}})",
        R"({"deep": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    for (const auto& damage : damages) {
        files.put(kFile, damage);
        EXPECT_EQ(open().get(), kDefaults) << damage.substr(0, 30);
        EXPECT_EQ(saved(), kDefaults);
    }
    EXPECT_TRUE(app.system.printed("is kept as " + kFile + ".damaged."));
    for (std::size_t index = 0; index < std::size(damages); ++index) {
        const auto name = kFile + ".damaged" + (index ? '.' + std::to_string(index + 1) : "");
        EXPECT_EQ(files.read({name}), damages[index]) << name;
    }
}

TEST_F(ZQSettingsFileTest, AValueOfTheWrongKindCostsNoOtherValue)
{
    files.put(kFile, R"({"plays": [], "name": "Bo"})");
    EXPECT_EQ(open().get(), R"({"plays": 0, "name": "Bo"})"_json);
}

TEST_F(ZQSettingsFileTest, AFailedSaveLeavesTheFileAndIsMadeUpForLater)
{
    auto settings = open();
    files.diskIsFull = true;
    settings.write("plays", 3);
    EXPECT_FALSE(settings.save());
    EXPECT_TRUE(app.system.printed("could not be written"));
    EXPECT_EQ(saved(), kDefaults);

    files.diskIsFull = false;
    app.suspend();
    EXPECT_EQ(saved()["plays"], 3);
}

TEST_F(ZQSettingsFileTest, ADamagedFileIsNotReplacedUntilItsCopyIsMade)
{
    files.put(kFile, "{broken");
    files.refusesCopies = true;
    auto settings = open();
    EXPECT_FALSE(settings.save());
    EXPECT_EQ(files.get(kFile), "{broken");

    files.refusesCopies = false;
    EXPECT_TRUE(settings.save());
    EXPECT_EQ(files.get(kFile + ".damaged"), "{broken");
}

TEST_F(ZQSettingsFileTest, AFileThatCannotBeReadIsMovedAside)
{
    files.put(kFile, R"({"plays": 7})");
    files.refusesReading = true;
    EXPECT_EQ(open().get(), kDefaults);

    files.refusesReading = false;
    EXPECT_EQ(files.get(kFile + ".damaged"), R"({"plays": 7})");
}

} // namespace
} // namespace zq
