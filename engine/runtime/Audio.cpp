/*
 * Keeps a voice for each busy channel, and lets the engine's timers and frames, not the device,
 * decide when it fades and ends. A filled slot in `voices_` marks a channel as taken: `play` fills
 * it and `release` empties it. A sound that runs its full length goes straight to `release`, while
 * one that is cut short goes through `stop`, which silences the device first.
 */
#include "engine/runtime/Audio.h"

#include "engine/core/Events.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr double kLowestPitch = 0.01;

bool isChannel(int channel)
{
    return channel >= 1 && channel <= AudioDevice::kChannels;
}

std::size_t slotOf(int channel)
{
    return static_cast<std::size_t>(channel - 1);
}

} // namespace

struct Audio::Voice {
    std::shared_ptr<const Sound> sound;
    PlayOptions options;
    double level = 1; ///< The fade's share of the volume.
    bool paused = false;
    std::vector<Timer> endings; ///< The first to fire ends the voice.
    Subscription fading;
};

Audio::Audio(AudioDevice& device, const Files& files, Timers& timers, EventBus& bus)
    : device_{device}, files_{files}, timers_{timers}, bus_{bus}
{
}

// Stopping uses the device and posts listeners to the timers, so both must outlive this object.
Audio::~Audio()
{
    for (int channel = 1; channel <= AudioDevice::kChannels; ++channel)
        stop(channel);
}

std::shared_ptr<const Sound> Audio::load(const std::string& file, Sound::Kind kind)
{
    return device_.load(files_.pathOf({file, Folder::resources}), kind);
}

std::optional<int> Audio::play(std::shared_ptr<const Sound> sound, PlayOptions options)
{
    // Done before a channel is chosen, so that the one this frees can be used again at once.
    if (sound->kind() == Sound::Kind::stream)
        for (int channel = 1; channel <= AudioDevice::kChannels; ++channel)
            if (soundOn(channel) == sound.get())
                stop(channel);

    // With no channel free, 0 stands in and is turned down below. A requested channel that is busy
    // is refused, not taken over.
    const int channel = options.channel ? *options.channel : freeChannel().value_or(0);
    if (!isChannel(channel) || voiceOn(channel))
        return std::nullopt;

    // The pitch divides the length below, so it must stay above 0.
    options.pitch = std::max(options.pitch, kLowestPitch);
    const double level = options.fadeIn.count() > 0 ? 0 : 1;
    auto& voice = *(voices_[slotOf(channel)] =
                        std::make_unique<Voice>(Voice{std::move(sound), std::move(options), level}));
    const PlayOptions& how = voice.options;

    device_.start(channel, voice.sound, how.loops, gainOf(voice));
    // Starting resets the pitch to 1, so this has to follow it.
    device_.setPitch(channel, how.pitch);
    if (level < 1)
        fade(channel, 1, how.fadeIn);
    // The device lags a little behind the clock, so a sound that completes is left to ring out.
    if (how.loops >= 0) {
        // Two repetitions of a 2000 ms sound at pitch 2 last 2000 * 3 / 2 = 3000 ms.
        const Milliseconds length = voice.sound->length() * (how.loops + 1.0) / how.pitch;
        voice.endings.push_back(timers_.start(length, [this, channel] { release(channel, true); }));
    }
    if (how.duration)
        voice.endings.push_back(timers_.start(*how.duration, [this, channel] { stop(channel); }));
    return channel;
}

bool Audio::stop(int channel)
{
    if (!voiceOn(channel))
        return false;
    device_.stop(channel);
    release(channel, false);
    return true;
}

bool Audio::pause(int channel)
{
    return setPaused(channel, true);
}

bool Audio::resume(int channel)
{
    return setPaused(channel, false);
}

bool Audio::fadeOut(int channel, Milliseconds time)
{
    Voice* voice = voiceOn(channel);
    // The fade of a paused voice would stand still, so the voice is stopped at once.
    if (!voice || voice->paused)
        return stop(channel);
    fade(channel, 0, time);
    voice->endings.push_back(timers_.start(time, [this, channel] { stop(channel); }));
    return true;
}

void Audio::setMasterVolume(double volume)
{
    masterVolume_ = volume;
    for (int channel = 1; channel <= AudioDevice::kChannels; ++channel)
        if (const Voice* voice = voiceOn(channel))
            device_.setGain(channel, gainOf(*voice));
}

const Sound* Audio::soundOn(int channel) const
{
    const Voice* voice = voiceOn(channel);
    return voice ? voice->sound.get() : nullptr;
}

Audio::Voice* Audio::voiceOn(int channel) const
{
    return isChannel(channel) ? voices_[slotOf(channel)].get() : nullptr;
}

std::optional<int> Audio::freeChannel()
{
    // Going round gives the channel that was freed last the longest time to ring out.
    for (int tried = 0; tried < AudioDevice::kChannels; ++tried) {
        lastChannel_ = lastChannel_ % AudioDevice::kChannels + 1;
        if (!voiceOn(lastChannel_))
            return lastChannel_;
    }
    return std::nullopt;
}

double Audio::gainOf(const Voice& voice) const
{
    return std::clamp(voice.level * voice.options.volume * masterVolume_, 0.0, 1.0);
}

bool Audio::setPaused(int channel, bool paused)
{
    Voice* voice = voiceOn(channel);
    if (!voice || voice->paused == paused)
        return false;
    voice->paused = paused;
    device_.setPaused(channel, paused);
    // The endings stand still with the sound, so that a pause uses up none of its remaining time.
    std::ranges::for_each(voice->endings, paused ? &Timer::pause : &Timer::resume);
    return true;
}

// Moves the level a little on each frame, from wherever it is now. The new subscription replaces
// that of an earlier fade, so a fade-out that interrupts a fade-in at 0.4 falls from 0.4. The step
// refers to the voice, which in turn holds the subscription.
void Audio::fade(int channel, double level, Milliseconds time)
{
    Voice& voice = *voiceOn(channel);
    auto step = [this, &voice, channel, level, time, from = voice.level, last = timers_.now(),
                 elapsed = Milliseconds{}](const FrameEvent& frame) mutable {
        if (!voice.paused)
            elapsed += frame.time - last;
        // Updated during a pause too, or the paused time would count all at once on resuming.
        last = frame.time;
        const bool done = elapsed + kTimeTolerance >= time;
        voice.level = done ? level : std::lerp(from, level, elapsed / time);
        device_.setGain(channel, gainOf(voice));
        if (done)
            voice.fading.reset();
    };
    voice.fading = bus_.subscribe<FrameEvent>(step);
}

void Audio::release(int channel, bool completed)
{
    // Emptying the slot comes first: the channel is free from here on, while the voice itself
    // lives until this returns.
    const auto voice = std::move(voices_[slotOf(channel)]);
    std::ranges::for_each(voice->endings, &Timer::cancel);
    if (voice->options.onComplete)
        timers_.post([onComplete = std::move(voice->options.onComplete), channel, completed] {
            onComplete({channel, completed});
        });
}

} // namespace engine
