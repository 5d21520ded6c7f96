#pragma once

#include "desktop/Handle.h"
#include "engine/host/AudioDevice.h"

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace desktop {

/// An open mono or stereo sound file, decoded piece by piece.
class SoundFile {
public:
    /// A file that cannot be decoded is an `Error` that names it.
    explicit SoundFile(const std::filesystem::path& path);

    [[nodiscard]] int channels() const { return info_.channels; }
    [[nodiscard]] int sampleRate() const { return info_.samplerate; }
    /// Of all channels together.
    [[nodiscard]] std::size_t sampleCount() const;
    [[nodiscard]] engine::Milliseconds length() const;

    /// Returns how many samples it filled in, which is fewer than asked only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    SF_INFO info_{};
    Handle<SNDFILE, sf_close> file_;
};

/// What every device knows about a sound that it has loaded.
class LoadedSound : public engine::Sound {
public:
    LoadedSound(Kind kind, engine::Milliseconds length) : kind_{kind}, length_{length} {}

    [[nodiscard]] Kind kind() const override { return kind_; }
    [[nodiscard]] engine::Milliseconds length() const override { return length_; }

private:
    Kind kind_;
    engine::Milliseconds length_;
};

} // namespace desktop
