#pragma once

#include "engine/host/AudioDevice.h"

namespace desktop {

/// The device of a machine without a sound card. Sounds have their real lengths, and make no noise.
class SilentAudioDevice : public engine::AudioDevice {
public:
    [[nodiscard]] std::shared_ptr<const engine::Sound> load(const std::filesystem::path& file,
                                                            engine::Sound::Kind kind) override;

    void start(int, std::shared_ptr<const engine::Sound>, int, double) override {}
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setGain(int, double) override {}
    void setPitch(int, double) override {}
    void setSuspended(bool) override {}
};

} // namespace desktop
