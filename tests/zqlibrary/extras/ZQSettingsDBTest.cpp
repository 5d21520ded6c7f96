/*
 * Checks that settings keep their stored values when the database is opened again with other
 * defaults, and what happens to keys without a default. Settings are loaded as text, whatever type
 * was saved. The files outlive a single ZQDB, so a second one on the same files stands for a
 * restart.
 */
#include "zqlibrary/extras/ZQSettingsDB.h"

#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

struct ZQSettingsDBTest : testing::Test {
    test::FakeFiles files;
    test::FakeSystem system;
    ZQDB db{files, system};
};

TEST_F(ZQSettingsDBTest, StoredValuesOutlastNewDefaultsAndComeBackAsText)
{
    const std::string name = "O'Neil'; DROP TABLE settings; --";
    ZQSettingsDB first{db, system, {}, {{"lives", 5}, {"player's name", "nobody"}, {"volume", 1.0}}};
    EXPECT_EQ(first.load("volume"), "1");
    first.save("player's name", name);
    first.save("volume", 0.25);

    ZQDB reopened{files, system};
    ZQSettingsDB second{reopened, system, {}, {{"lives", 9}, {"volume", 1.0}, {"code", "007"}}};
    // The stored 5 wins over the new default 9, while code is new and gets its default with the
    // zeros kept.
    EXPECT_EQ(second.load("lives"), "5");
    EXPECT_EQ(second.load("player's name"), name);
    EXPECT_EQ(second.load("volume"), "0.25");
    EXPECT_EQ(second.load("code"), "007");
    EXPECT_THAT(system.console, testing::IsEmpty());
}

TEST_F(ZQSettingsDBTest, AnUnknownKeyIsNeverCreatedAndSavingItIsReportedOnlyWhenDebugging)
{
    for (const bool debug : {false, true}) {
        system.console.clear();
        ZQSettingsDB settings{db, system, {.debug = debug}, {{"lives", 5}}};
        // Saving the value that is already stored changes nothing, and that must not be taken for
        // a missing key.
        settings.save("lives", 5);
        settings.save("livs", 3);
        EXPECT_FALSE(settings.load("livs"));
        EXPECT_EQ(system.console,
                  std::vector<std::string>(
                      debug ? 2 : 1, "ERROR: [ZQSettings DB] Key: livs not found. Verify config file."));
    }
}

} // namespace
} // namespace zq
