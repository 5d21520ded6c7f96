/*
 * Maps numbered channels onto OpenAL voices and keeps the streamed ones supplied from a separate
 * thread. `start` puts a new voice into a channel, and `applyHold` then plays or holds it
 * according to the channel's pause and the suspension of the whole device. The feeder tops up the
 * voices, sleeps while none is streaming, and is woken through `streamStarted_`. `mutex_` keeps
 * the feeder out while a voice is replaced, held or refilled.
 */
#include "desktop/audio/OpenAlDevice.h"

#include "desktop/audio/SilentAudioDevice.h"
#include "desktop/audio/Voice.h"
#include "desktop/system/QuietStderr.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace desktop {

namespace {

// At 44100 Hz a stream queues 4 * 16384 / 44100, about 1.5 seconds, so several feedings fit in
// before it could run dry.
constexpr std::chrono::milliseconds kFeedingInterval{250};

} // namespace

std::unique_ptr<engine::AudioDevice> openAudioDevice()
{
    const QuietStderr quiet;
    try {
        // A null device is passed on as it is: the constructor turns it into the `Error` caught
        // below.
        return std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr));
    } catch (const engine::Error&) {
        return std::make_unique<SilentAudioDevice>();
    }
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, const ALCint* attributes)
    : device_{device}, context_{device ? alcCreateContext(device, attributes) : nullptr}
{
    // The thread uses the other members, so it starts last. As the last one declared, it is also
    // stopped and joined before they are destroyed.
    engine::require(context_ && alcMakeContextCurrent(context_.get()), "Cannot open the audio device");
    feeder_ = std::jthread{[this](const std::stop_token& stop) { feed(stop); }};
}

OpenAlDevice::~OpenAlDevice() = default;

std::shared_ptr<const engine::Sound> OpenAlDevice::load(const std::filesystem::path& file,
                                                        engine::Sound::Kind kind)
{
    return std::make_shared<OpenAlSound>(file, kind);
}

void OpenAlDevice::start(int channel, std::shared_ptr<const engine::Sound> sound, int loops, double gain)
{
    // Made before the lock is taken, so that decoding does not hold up the feeder. The cast is
    // unchecked: the sound must come from this device's `load`.
    auto voice =
        std::make_unique<Voice>(std::static_pointer_cast<const OpenAlSound>(std::move(sound)), loops);
    voice->setGain(gain);
    const std::scoped_lock lock{mutex_};
    // The whole channel is replaced, so a pause set for the previous sound does not carry over.
    applyHold(at(channel) = {std::move(voice)});
}

void OpenAlDevice::stop(int channel)
{
    const std::scoped_lock lock{mutex_};
    at(channel) = {};
}

void OpenAlDevice::setPaused(int channel, bool paused)
{
    const std::scoped_lock lock{mutex_};
    at(channel).paused = paused;
    applyHold(at(channel));
}

// Gain and pitch need no lock: the feeder never replaces a voice, and OpenAL guards its own state.

void OpenAlDevice::setGain(int channel, double gain)
{
    if (const auto& voice = at(channel).voice)
        voice->setGain(gain);
}

void OpenAlDevice::setPitch(int channel, double pitch)
{
    if (const auto& voice = at(channel).voice)
        voice->setPitch(pitch);
}

void OpenAlDevice::setSuspended(bool suspended)
{
    const std::scoped_lock lock{mutex_};
    // The channels keep their own `paused`, so those paused one by one stay so when the suspension
    // ends.
    suspended_ = suspended;
    for (auto& channel : channels_)
        applyHold(channel);
}

void OpenAlDevice::refill()
{
    const std::scoped_lock lock{mutex_};
    for (const auto& channel : channels_)
        if (channel.voice)
            channel.voice->refill();
}

void OpenAlDevice::close(ALCcontext* context)
{
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void OpenAlDevice::applyHold(Channel& channel)
{
    if (!channel.voice)
        return;
    channel.voice->setHeld(channel.paused || suspended_);
    if (channel.voice->isStreaming())
        streamStarted_.notify_one();
}

void OpenAlDevice::feed(const std::stop_token& stop)
{
    const auto anyStreams = [this] {
        return std::ranges::any_of(
            channels_, [](const Channel& channel) { return channel.voice && channel.voice->isStreaming(); });
    };
    while (!stop.stop_requested()) {
        // `refill` takes the mutex itself, so it has to run before the lock below.
        refill();
        std::unique_lock lock{mutex_};
        streamStarted_.wait(lock, stop, anyStreams);
        // The predicate is never true, so this waits out the interval whatever is notified, and
        // only a stop request cuts it short.
        streamStarted_.wait_for(lock, stop, kFeedingInterval, [] { return false; });
    }
}

} // namespace desktop
