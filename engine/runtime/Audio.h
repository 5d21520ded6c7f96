#pragma once

#include "engine/core/EventBus.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/Files.h"
#include "engine/runtime/Timers.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Tells that a sound has left its channel.
struct SoundEnded {
    int channel = 0;
    bool completed = false; ///< It played to its end, and was not stopped, faded out or cut short.
};

struct PlayOptions {
    std::optional<int> channel; ///< Any free one when absent.
    int loops = 0;              ///< Repetitions after the first time; -1 is forever.
    std::optional<Milliseconds> duration;
    Milliseconds fadeIn{0};
    double volume = 1; ///< Also the level to which a fade-in rises.
    double pitch = 1;
    /// Called once, and never from inside an operation of `Audio`.
    std::function<void(const SoundEnded&)> onComplete;
};

/// Plays sounds on 32 channels, counted from 1. It goes by the engine's clock, so fades and
/// completions are on time with or without a sound card.
class Audio {
public:
    Audio(AudioDevice& device, const Files& files, Timers& timers, EventBus& bus);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Loads a file of the resources. It is freed when nobody holds or plays it.
    [[nodiscard]] std::shared_ptr<const Sound> load(const std::string& file, Sound::Kind kind);

    /// Plays from the beginning and returns the channel, or nothing when none is free. A stream
    /// that is playing already is stopped first.
    std::optional<int> play(std::shared_ptr<const Sound> sound, PlayOptions options = {});

    /// Each of these returns whether it found a sound on the channel to act on.
    bool stop(int channel);
    bool pause(int channel);
    bool resume(int channel);
    /// Fades to silence and then stops.
    bool fadeOut(int channel, Milliseconds time);

    void setMasterVolume(double volume);

    /// What the channel is playing or holding paused, or null.
    [[nodiscard]] const Sound* soundOn(int channel) const;

private:
    struct Voice;

    [[nodiscard]] Voice* voiceOn(int channel) const;
    [[nodiscard]] std::optional<int> freeChannel();
    [[nodiscard]] double gainOf(const Voice& voice) const;
    bool setPaused(int channel, bool paused);
    void fade(int channel, double level, Milliseconds time);
    void release(int channel, bool completed);

    AudioDevice& device_;
    const Files& files_;
    Timers& timers_;
    EventBus& bus_;
    std::array<std::unique_ptr<Voice>, AudioDevice::kChannels> voices_;
    int lastChannel_ = 0;
    double masterVolume_ = 1;
};

} // namespace engine
