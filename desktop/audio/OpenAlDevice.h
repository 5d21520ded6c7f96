#pragma once

#include "desktop/Handle.h"
#include "engine/host/AudioDevice.h"

#include <alc.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {

class Voice;

/// The machine's sound card, or a silent device if it has none.
[[nodiscard]] std::unique_ptr<engine::AudioDevice> openAudioDevice();

/// Plays through OpenAL. A thread of its own keeps the streams fed, so music neither wakes the main
/// loop nor stutters when that is busy. There is one at a time, and it outlives its sounds.
class OpenAlDevice final : public engine::AudioDevice {
public:
    /// Takes over an open device. One that cannot play with these attributes is an `Error`.
    explicit OpenAlDevice(ALCdevice* device, const ALCint* attributes = nullptr);
    ~OpenAlDevice() override;

    [[nodiscard]] std::shared_ptr<const engine::Sound> load(const std::filesystem::path& file,
                                                            engine::Sound::Kind kind) override;
    void start(int channel, std::shared_ptr<const engine::Sound> sound, int loops, double gain) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setGain(int channel, double gain) override;
    void setPitch(int channel, double pitch) override;
    void setSuspended(bool suspended) override;

    /// Tops up the streams now. Only a device that mixes faster than real time needs this.
    void refill();

private:
    struct Channel {
        std::unique_ptr<Voice> voice;
        bool paused = false;
    };

    static void close(ALCcontext* context);

    [[nodiscard]] Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    void applyHold(Channel& channel);
    void feed(const std::stop_token& stop);

    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, close> context_;
    std::mutex mutex_;
    std::condition_variable_any streamStarted_;
    std::array<Channel, kChannels> channels_;
    bool suspended_ = false;
    std::jthread feeder_;
};

} // namespace desktop
