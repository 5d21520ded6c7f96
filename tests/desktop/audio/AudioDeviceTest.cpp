/*
 * Renders OpenAL's output into memory through a loopback device and counts the audible frames, so
 * playback is checked by arithmetic and not by ear or clock. Sound time passes just as far as mix
 * renders. The usual path is play, which writes a steady WAV file and starts it, then
 * audibleAmong, which mixes in blocks and lets the device refill its streams in between. Further
 * tests compare the silent device with the real one and decode a compressed file twice.
 */
#include "desktop/audio/OpenAlDevice.h"
#include "desktop/audio/SilentAudioDevice.h"
#include "desktop/audio/SoundFile.h"
#include "desktop/files/DiskFiles.h"
#include "engine/core/Error.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#define AL_ALEXT_PROTOTYPES
#include <alext.h>

#include <fstream>

namespace test {
namespace {

using engine::AudioDevice;
using Kind = engine::Sound::Kind;

constexpr int kRate = 44100;
/// OpenAL eases a sound in and out over a few frames.
constexpr int kEasing = 150;

/// Mixes into memory, as fast as it is asked to. The sounds are one steady level, so any gap shows.
class AudioDeviceTest : public testing::Test {
protected:
    // The file is named after its length, so asking for the same length again rewrites the same
    // file.
    std::filesystem::path steadySound(int frames)
    {
        const auto path = folder.path() / (std::to_string(frames) + ".wav");
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        // The handle closes the file when the function returns, so the WAV is complete before a
        // caller loads it.
        const desktop::Handle<SNDFILE, sf_close> file{sf_open(path.c_str(), SFM_WRITE, &info)};
        // As 16-bit samples, 8192 of 32768 is a level of 0.25, well above the 0.05 that counts as
        // audible.
        const std::vector<short> samples(static_cast<std::size_t>(frames), 8192);
        sf_write_short(file.get(), samples.data(), frames);
        return path;
    }

    // The loops count the repeats after the first pass: 2 loops of 1000 frames sound for 3000.
    void play(int frames, Kind kind, int loops = 0, int channel = 1)
    {
        device.start(channel, device.load(steadySound(frames), kind), loops, 1);
    }

    std::vector<float> mix(int frames)
    {
        // The device format is mono float, so one float holds one frame. A format with more
        // channels would write past this buffer.
        std::vector<float> mixed(static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(loopback, mixed.data(), frames);
        return mixed;
    }

    // Mixes in blocks of at most 5000 frames: 12,000 become 5000, 5000 and 2000.
    long audibleAmong(int frames)
    {
        constexpr int kBlock = 5000;
        long audible = 0;
        for (; frames > 0; frames -= kBlock) {
            audible += std::ranges::count_if(mix(std::min(frames, kBlock)),
                                             [](float level) { return level > 0.05F; });
            // Streams need fresh data while they play, so the device gets its turn after every
            // block, as it would in a running game.
            device.refill();
        }
        return audible;
    }

    // Pairs of attribute and value, ended by a zero.
    static constexpr std::array<ALCint, 7> kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_MONO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT,
                                                   ALC_FREQUENCY,
                                                   kRate,
                                                   0};

    TemporaryFolder folder;
    // Declared before the device, which is constructed from it.
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    desktop::OpenAlDevice device{loopback, kFormat.data()};
};

TEST_F(AudioDeviceTest, LoopsAsOftenAsAskedWithoutAGap)
{
    for (const auto kind : {Kind::effect, Kind::stream}) {
        for (const int frames : {1000, 16384, 70'001}) {
            for (const int loops : {0, 2}) {
                SCOPED_TRACE(testing::Message() << frames << " frames, " << loops << " loops");
                play(frames, kind, loops);
                // A gap would lower the count. For 70,001 frames and 2 loops, 210,003 audible
                // frames are expected, give or take the easing. The silence after it shows that no
                // further pass follows.
                EXPECT_NEAR(audibleAmong(frames * (loops + 1)), frames * (loops + 1), kEasing);
                EXPECT_LT(audibleAmong(20'000), kEasing);
            }
        }
        play(30'001, kind, AudioDevice::kLoopForever);
        // Skips the easing at the start, so the next count can be exact: 200,000 frames cross the
        // seam of the 30,001-frame loop several times.
        mix(kEasing);
        EXPECT_EQ(audibleAmong(200'000), 200'000);
        device.stop(1);
        EXPECT_LT(audibleAmong(5000), kEasing);
    }
}

TEST_F(AudioDeviceTest, AStreamThatRanDryGoesOnUnasked)
{
    play(30'000, Kind::stream, AudioDevice::kLoopForever);
    // Mixes far past the 30,000 frames without a refill, so that what was queued can run out. The
    // wait below does not call refill either, so the device has to resume by itself.
    mix(100'000);
    EXPECT_TRUE(waitUntil([&] { return mix(500).back() > 0.05F; }));
}

TEST_F(AudioDeviceTest, GainAndPitchChangeLevelAndLength)
{
    play(20'000, Kind::effect);
    const float full = mix(2000).back();
    device.setGain(1, 0.5);
    EXPECT_NEAR(mix(2000).back(), full / 2, 0.001);
    device.setPitch(1, 2);
    // 4000 of the 20,000 frames have been played by now. The other 16,000 last 8000 at double
    // pitch.
    EXPECT_NEAR(audibleAmong(20'000), 8000, kEasing);

    play(20'000, Kind::effect);
    EXPECT_NEAR(audibleAmong(30'000), 20'000, kEasing) << "a new sound starts at pitch 1";
}

TEST_F(AudioDeviceTest, PausingAndSuspendingHoldASoundIndependently)
{
    for (const auto kind : {Kind::effect, Kind::stream}) {
        play(100'000, kind);
        mix(10'000);
        device.setPaused(1, true);
        device.setSuspended(true);
        // Started during the suspension on another channel, this sound must wait for its end. It
        // is then heard alone, since channel 1 is still paused.
        play(3000, kind, 0, AudioDevice::kChannels);
        EXPECT_LT(audibleAmong(10'000), kEasing);
        device.setSuspended(false);
        EXPECT_NEAR(audibleAmong(10'000), 3000, kEasing);
        device.setPaused(1, false);
        // Of 100,000 frames 10,000 were heard before the pause, so 90,000 must be left: neither
        // pause nor suspension uses any up.
        EXPECT_NEAR(audibleAmong(120'000), 90'000, kEasing);

        device.setSuspended(true);
        device.setSuspended(false);
        EXPECT_LT(audibleAmong(10'000), kEasing) << "what has ended does not start over";
    }
}

TEST_F(AudioDeviceTest, BothDevicesKnowLengthsAndNameWhatTheyCannotLoad)
{
    const auto damaged = folder.path() / "damaged.wav";
    std::ofstream{damaged} << "not a sound";
    desktop::SilentAudioDevice silent;
    for (auto* any : std::array<AudioDevice*, 2>{&device, &silent}) {
        // 22,050 frames at 44,100 per second last 500 milliseconds.
        EXPECT_DOUBLE_EQ(any->load(steadySound(kRate / 2), Kind::stream)->length().count(), 500);
        EXPECT_THAT([&] { std::ignore = any->load(damaged, Kind::effect); },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr("damaged.wav")));
    }
}

TEST(SoundFile, CompressedMusicHasItsStatedLengthOnEveryPass)
{
    desktop::SoundFile music{desktop::executableFolder() / "assets/Sounds/bgm_game_intro.mp3"};
    // The room for 100 more samples would reveal a read that delivers more than the stated count.
    std::vector<std::int16_t> first(music.sampleCount() + 100);
    auto second = first;
    EXPECT_EQ(music.read(first), music.sampleCount());
    music.rewind();
    EXPECT_EQ(music.read(second), music.sampleCount());
    EXPECT_TRUE(std::ranges::equal(first, second, [](int a, int b) { return std::abs(a - b) <= 1; }));
}

} // namespace
} // namespace test
