/*
 * Starts the built game and a probe program as child processes and judges them from outside, by
 * exit code, printed text and the save file they leave. Refusals go through expectRefusal, which
 * holds them to exit code 1 and a single line of error. Tests of a running program first wait for
 * the probe to print "running", since a signal or a second process that came sooner would meet a
 * program still starting. Both programs are looked up beside the test's own executable, so they
 * must be built into the same folder.
 */
#include "desktop/files/DiskFiles.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace test {
namespace {

using testing::HasSubstr;
using Texts = std::vector<std::string>;

const auto kGame = desktop::executableFolder() / "kelvane";
const auto kProbe = desktop::executableFolder() / "probe";
const std::string kOffscreen = "SDL_VIDEODRIVER=offscreen";

// Counting line breaks rejects a message that is spread over two lines, and also one that lacks
// its final line break.
void expectRefusal(Process& process, const std::string& reason)
{
    EXPECT_EQ(process.wait(), 1);
    const auto errors = process.errors();
    EXPECT_THAT(errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
}

TEST(Run, BadInputGivesOneClearLineAndFails)
{
    struct Case {
        Texts arguments;
        std::string reason;
        // A case that gives its own environment replaces this default as a whole, which is why the
        // one with an empty HOME names kOffscreen again.
        Texts environment{kOffscreen};
    };
    // The sizes fail at different stages: "960" has no second side, 99999999999 does not fit a
    // 32-bit integer, and 960x0 has the right form but a side of zero.
    const std::vector<Case> cases{
        {{"--colour"}, "--colour"},
        {{"--size"}, "--size"},
        {{"--size", "960"}, "is not a size"},
        {{"--size", "960x640x2"}, "is not a size"},
        {{"--size", "99999999999x640"}, "is not a size"},
        {{"--size", "960x0"}, "each side"},
        {{"--size", "640x960"}, "landscape"},
        {{"--seed=-1"}, "--seed"},
        {{"--platform", "toaster"}, "toaster"},
        {{"--services", "missing.json"}, "missing.json"},
        {{"--services", "/etc/passwd"}, "/etc/passwd"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", "/dev/null/saves"}, "Cannot use the data folder /dev/null/saves"},
        {{"--data-dir", "/proc"}, "Cannot use the data folder /proc"},
        {{}, "--data-dir", {kOffscreen, "HOME="}},
        {{}, "no display", {"SDL_VIDEODRIVER=x11"}},
    };
    for (const auto& [arguments, reason, environment] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments) + testing::PrintToString(environment));
        Process process{kGame, arguments, environment};
        expectRefusal(process, reason);
    }
}

TEST(Run, AGameWithoutItsAssetsNamesTheOneThatItMisses)
{
    // A hard link cannot cross file systems, so the temporary folder is made inside the
    // executable's own folder.
    const TemporaryFolder folder{desktop::executableFolder()};
    std::filesystem::create_hard_link(kGame, folder.path() / "kelvane");
    Process process{folder.path() / "kelvane", {}};
    expectRefusal(process, (folder.path() / "assets").string());
}

TEST(Run, HelpListsTheOptionsWithoutADisplay)
{
    Process process{kGame, {"--help"}, {}};
    EXPECT_EQ(process.wait(), 0);
    for (const auto* option : {"--size", "--fullscreen", "--data-dir", "--seed", "--platform", "--services"})
        EXPECT_THAT(process.output(), HasSubstr(option));
}

TEST(Run, OptionsReachTheProgram)
{
    // The seed "010" must come out as 10, so it is read as decimal and not as octal 8. The line
    // break in the expected text rules out further digits.
    const std::vector<std::pair<Texts, std::string>> cases{
        {{}, "on Linux PC at 960x640"},
        {{"--platform", "ios", "--size", "480x320"}, "on iPhone OS iPhone at 480x320"},
        {{"--platform", "ipad", "--seed", "010"}, "on iPhone OS iPad at 960x640 with seed 10\n"},
        {{"--platform", "android"}, "on Android Android"},
    };
    for (const auto& [arguments, report] : cases) {
        Process process{kProbe, arguments};
        EXPECT_TRUE(process.waitForOutput("running")) << process.errors();
        EXPECT_THAT(process.output(), HasSubstr(report));
    }
}

TEST(Run, SignalsLetTheProgramSaveAndEndQuietly)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Process process{kProbe, {}};
        ASSERT_TRUE(process.waitForOutput("running")) << process.errors();
        process.signal(signal);
        EXPECT_EQ(process.wait(), 0);
        EXPECT_EQ(process.errors(), "");
        EXPECT_EQ(contentOf(process.home() / ".local/share/probe/save"), "saved");
    }
}

TEST(Run, AnErrorIsPrintedAndTheProgramStillSaves)
{
    const TemporaryFolder data;
    Process process{
        kProbe, {}, {kOffscreen, "PROBE_ERROR=out of chalk", "XDG_DATA_HOME=" + data.path().string()}};
    expectRefusal(process, "probe: out of chalk");
    EXPECT_EQ(contentOf(data.path() / "probe/save"), "saved");
}

TEST(Run, ADataFolderIsHeldUntilItsGameEndsEvenByACrash)
{
    const TemporaryFolder data;
    const Texts arguments{"--data-dir", data.path()};
    std::ofstream{data.path() / "save"} << "precious";

    Process first{kProbe, arguments};
    ASSERT_TRUE(first.waitForOutput("running")) << first.errors();
    Process second{kProbe, arguments};
    expectRefusal(second, "another running game");
    EXPECT_EQ(contentOf(data.path() / "save"), "precious");

    // SIGKILL cannot be caught, so the first process gets no chance to give the folder up itself.
    // Waiting for its end matters, as the third could otherwise start while the folder is still
    // held.
    first.signal(SIGKILL);
    first.wait();
    Process third{kProbe, arguments};
    EXPECT_TRUE(third.waitForOutput("running")) << third.errors();
}

TEST(Run, WebResponsesReachTheProgram)
{
    LoopbackServer server;
    server.on("/news", {.body = "fresh news"});
    Process process{kProbe, {}, {kOffscreen, "PROBE_URL=" + server.url("/news")}};
    EXPECT_TRUE(process.waitForOutput("fresh news")) << process.errors();
}

} // namespace
} // namespace test
