#include "zqlibrary/foundation/ZQAudio.h"

#include "engine/core/Error.h"
#include "tests/support/Harness.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const ZQAudioConfig kCatalogue{
    {"music", {.file = "music", .groups = {"menu"}, .isBackground = true, .loops = -1, .fadein = 500ms}},
    {"fading", {.file = "fading", .isBackground = true, .loops = -1, .fadeout = 1s}},
    {"click", {.file = "click", .groups = {"fight", "menu"}}},
    {"left", {.file = "left", .channel = 7}},
    {"right", {.file = "right", .channel = 7}},
};

struct ZQAudioTest : testing::Test {
    test::Harness app;
    ZQTableToFile store{app.files, app.system, app.engine().bus};
    ZQSettingsFile settings{store, app.engine().bus, app.system, ZQSettingsFileConfig{}};
    ZQAudio audio{app.engine().audio, settings, app.system, kCatalogue};

    ZQAudioTest()
    {
        for (const auto& [title, entry] : kCatalogue)
            app.audio.madeUpSounds[entry.file] = 200ms;
        app.system.console.clear();
    }
};

TEST_F(ZQAudioTest, PlaysATitleAsItsEntryAndTheCallerSay)
{
    audio.loadSoundGroup("menu");
    const auto& music = app.audio.channels.at(audio.playSound("music", {.volume = 0.5, .pitch = 2}).value());
    EXPECT_EQ(music.gain, 0);
    bool completed = false;
    audio.playSound("click", {.onComplete = [&](const auto& end) { completed = end.completed; }});
    app.advance(1s);

    EXPECT_EQ(music.gain, 0.5);
    EXPECT_EQ(music.pitch, 2);
    EXPECT_EQ(music.loops, -1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(audio.soundIsLoaded("left"));
    EXPECT_TRUE(app.system.console.empty());
}

TEST_F(ZQAudioTest, WarnsOfUnknownUnloadedAndRefusedTitles)
{
    EXPECT_FALSE(audio.playSound("none"));
    EXPECT_EQ(audio.playSound("left"), 7);
    EXPECT_FALSE(audio.playSound("left"));
    EXPECT_THAT(
        app.system.console,
        ElementsAre(
            "WARNING : ZQAudio : playSound - sound not found for title 'none'!",
            "WARNING : ZQAudio : playSound - playing sound was not loaded (will load sound title: 'left')!",
            "WARNING: ZQAudio : playSound - Failed on Audio::play!"));
    EXPECT_FALSE(audio.stopSound("none"));
    EXPECT_THROW(audio.loadSound("none"), engine::Error);
}

TEST_F(ZQAudioTest, EachSwitchSilencesItsOwnKindAndIsRemembered)
{
    audio.playSound("music");
    audio.playSound("click");
    audio.setEnableSfx(false);
    EXPECT_FALSE(audio.playSound("left"));
    EXPECT_FALSE(audio.soundIsLoaded("left"));
    EXPECT_EQ(app.audio.copiesOf("click"), 0);
    EXPECT_EQ(app.audio.copiesOf("music"), 1);

    audio.setEnableBgm(false);
    EXPECT_FALSE(audio.playSound("music"));
    audio.setEnableBgm(true);
    EXPECT_TRUE(app.audio.channels.empty());

    const ZQAudio next{app.engine().audio, settings, app.system, kCatalogue};
    EXPECT_TRUE(next.getEnableBgm());
    EXPECT_FALSE(next.getEnableSfx());
    EXPECT_EQ(settings.read<bool>("kZQSfxEnabled"), false);
}

TEST_F(ZQAudioTest, PausesStopsAndDisposesEveryCopyOfATitle)
{
    audio.playSound("music");
    const auto& first = app.audio.channels.at(audio.playSound("click").value());
    const auto& second = app.audio.channels.at(audio.playSound("click").value());
    audio.pauseSound("click");
    EXPECT_TRUE(first.paused && second.paused);
    audio.resumeSound("click");
    EXPECT_FALSE(first.paused || second.paused);

    audio.stopGroup("fight");
    EXPECT_EQ(app.audio.channels.size(), 1);
    audio.playSound("click");
    EXPECT_EQ(audio.stopAll(true), 2);
    EXPECT_FALSE(audio.soundIsLoaded("click"));
}

TEST_F(ZQAudioTest, ATitleWithAFadeOutFadesWhenItIsStopped)
{
    const auto& channel = app.audio.channels.at(audio.playSound("fading").value());
    EXPECT_EQ(audio.stopSound("fading", true), 0);
    app.advance(500ms);
    EXPECT_NEAR(channel.gain, 0.5, 0.02);
    app.advance(500ms);
    EXPECT_TRUE(app.audio.channels.empty());
    EXPECT_TRUE(audio.soundIsLoaded("fading"));
}

TEST_F(ZQAudioTest, StoppingATitleThatEndedSparesItsSuccessorOnTheChannel)
{
    audio.playSound("left");
    app.advance(1s);
    audio.playSound("right");
    EXPECT_EQ(audio.stopSound("left"), 0);
    EXPECT_EQ(app.audio.copiesOf("right"), 1);
}

} // namespace
} // namespace zq
