#pragma once

#include "engine/core/Time.h"

#include <filesystem>
#include <memory>

namespace engine {

/// A loaded sound file. Dropping the last pointer to it frees it.
class Sound {
public:
    enum class Kind {
        effect, ///< Decoded whole; any number of channels can play it at once.
        stream, ///< Decoded while it plays, on one channel at a time.
    };

    virtual ~Sound() = default;

    [[nodiscard]] virtual Kind kind() const = 0;
    [[nodiscard]] virtual Milliseconds length() const = 0;
};

/// Makes the noise. It keeps no time and decides nothing: channels, fades and completion are the
/// business of `Audio`, so they behave alike with and without a sound card.
class AudioDevice {
public:
    /// Channels count from 1.
    static constexpr int kChannels = 32;
    static constexpr int kLoopForever = -1;

    virtual ~AudioDevice() = default;

    /// A file that cannot be decoded is an `Error` that names it.
    [[nodiscard]] virtual std::shared_ptr<const Sound> load(const std::filesystem::path& file,
                                                            Sound::Kind kind) = 0;

    /// Plays from the beginning at pitch 1, and then `loops` more times without a gap, in place of
    /// whatever the channel held.
    virtual void start(int channel, std::shared_ptr<const Sound> sound, int loops, double gain) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setGain(int channel, double gain) = 0;
    virtual void setPitch(int channel, double pitch) = 0;
    /// Holds all channels still, whether or not they are paused.
    virtual void setSuspended(bool suspended) = 0;
};

} // namespace engine
