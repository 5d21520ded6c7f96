/*
 * Checks playback on a made-up audio device with a tone of one second. The fixture logs each
 * ending with its time in milliseconds, so the order and moment of callbacks can be compared after
 * the clock is moved on.
 */
#include "tests/engine/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

class AudioChannels : public EngineTest {
protected:
    std::shared_ptr<const Sound> oneSecond(Sound::Kind kind)
    {
        app.audio.madeUpSounds["tone"] = 1s;
        return engine.audio.load("tone", kind);
    }
    // Gives 0 when no channel could be had.
    int play(const std::shared_ptr<const Sound>& sound, PlayOptions options = {})
    {
        options.onComplete = [this](const SoundEnded& ended) {
            log.push_back((ended.completed ? "completed " : "cut ") +
                          std::to_string(std::lround(app.now().count())));
        };
        return engine.audio.play(sound, options).value_or(0);
    }
};

// Loops are repeats after the first pass: three passes at double pitch take 3 * 500 = 1500 ms. The
// paused sound ends 700 ms late, and the endless one is cut by its duration.
TEST_F(AudioChannels, CompletionComesOnTimeWithLoopsPitchPausesAndLimits)
{
    const auto effect = oneSecond(Sound::Kind::effect);
    play(effect, {.loops = 2, .pitch = 2});
    play(effect, {.loops = -1, .duration = 2500ms});
    const int paused = play(effect);
    engine.audio.pause(paused);
    app.advance(700ms);
    engine.audio.resume(paused);
    app.advance(10s);
    EXPECT_THAT(log, ElementsAre("completed 1500", "completed 1700", "cut 2500"));
}

TEST_F(AudioChannels, AStreamNeverPlaysTwiceButAnEffectFillsAllChannels)
{
    const auto stream = oneSecond(Sound::Kind::stream);
    play(stream);
    const int channel = play(stream);
    EXPECT_EQ(app.audio.copiesOf("tone"), 1);
    EXPECT_THAT(log, IsEmpty()) << "no callback comes from inside a call";
    app.advance();
    EXPECT_THAT(log, ElementsAre("cut 0"));

    const auto effect = oneSecond(Sound::Kind::effect);
    EXPECT_EQ(play(effect, {.channel = channel}), 0);
    // Starts at 1 because the stream still holds a channel.
    for (int copy = 1; copy < AudioDevice::kChannels; ++copy)
        EXPECT_NE(play(effect), 0);
    EXPECT_EQ(play(effect), 0);
}

// A quarter of the fade gives 0.8 / 4 = 0.2. With the master volume at 0.5 the gain is 0.4, so
// halfway through the fade-out it is 0.2 again.
TEST_F(AudioChannels, FadesRiseToTheVolumeAndFallToAStop)
{
    const int channel = play(oneSecond(Sound::Kind::stream), {.loops = -1, .fadeIn = 400ms, .volume = 0.8});
    const auto gainAfter = [&](Milliseconds time) {
        app.advance(time);
        return app.audio.channels.at(channel).gain;
    };
    EXPECT_EQ(gainAfter(0ms), 0);
    EXPECT_NEAR(gainAfter(100ms), 0.2, 1e-6);
    EXPECT_EQ(gainAfter(900ms), 0.8);

    engine.audio.setMasterVolume(0.5);
    engine.audio.fadeOut(channel, 200ms);
    EXPECT_NEAR(gainAfter(100ms), 0.2, 1e-6);
    app.advance(100ms);
    EXPECT_THAT(app.audio.channels, IsEmpty());
    EXPECT_THAT(log, ElementsAre("cut 1200"));
}

} // namespace
} // namespace test
