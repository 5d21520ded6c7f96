/*
 * Checks which addresses DesktopSystem hands to xdg-open, using a shell script in its place that
 * logs what it receives.
 */
#include "desktop/system/DesktopSystem.h"

#include "desktop/files/DiskFiles.h"
#include "tests/support/Process.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace test {
namespace {

/// Only a made-up opener is on the path. It writes down its arguments.
class OpenUrlTest : public testing::Test {
protected:
    OpenUrlTest()
    {
        // Brackets around each argument show where it begins and ends, so an address split in two
        // would be seen.
        std::ofstream{opener} << "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.log\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("PATH", folder.path().c_str(), 1);
    }
    // PATH belongs to the whole process, so later tests need the old value back.
    ~OpenUrlTest() override { ::setenv("PATH", usualPath.c_str(), 1); }

    [[nodiscard]] std::string opened() const { return contentOf(folder.path() / "xdg-open.log"); }

    // Read before the constructor body replaces PATH.
    std::string usualPath = std::getenv("PATH");
    TemporaryFolder folder{desktop::executableFolder()};
    std::filesystem::path opener = folder.path() / "xdg-open";
    desktop::DesktopSystem system{{}};
};

TEST_F(OpenUrlTest, HandsOverAddressesAsTheyStandAndNothingElse)
{
    for (const auto* refused :
         {"", "--help", "-a:b", "/etc/passwd", "notes.txt", "FILE:///etc/passwd", "http://a\nb"})
        EXPECT_FALSE(system.openUrl(refused)) << refused;

    // The characters that a shell would act on must arrive unchanged, as one argument.
    const std::string url = "https://example.com/?a=$(id) 'b';`c`&d";
    EXPECT_TRUE(system.openUrl(url));
    // The opener is a process of its own and may write its log after openUrl() has returned.
    ASSERT_TRUE(waitUntil([&] { return !opened().empty(); }));
    EXPECT_EQ(opened(), "[" + url + "]");
}

TEST_F(OpenUrlTest, FailsWithoutAnOpener)
{
    std::filesystem::remove(opener);
    EXPECT_FALSE(system.openUrl("https://example.com"));
}

} // namespace
} // namespace test
