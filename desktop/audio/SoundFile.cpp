/*
 * Decodes sound files through libsndfile into interleaved 16-bit samples, from a position that
 * `read` advances and `rewind` returns to the start.
 */
#include "desktop/audio/SoundFile.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace desktop {

// `info_` is declared before `file_`, so it is already zeroed when `sf_open` fills it in.
SoundFile::SoundFile(const std::filesystem::path& path) : file_{sf_open(path.c_str(), SFM_READ, &info_)}
{
    if (!file_ || info_.channels > 2) {
        throw engine::Error{fmt::format("Cannot load the sound {}: {}", path.string(),
                                        file_ ? "it has more than two channels" : sf_strerror(nullptr))};
    }
}

std::size_t SoundFile::sampleCount() const
{
    return static_cast<std::size_t>(info_.frames * info_.channels);
}

engine::Milliseconds SoundFile::length() const
{
    // Counts frames, not samples: 44100 stereo frames at 44100 Hz are 88200 samples but 1000 ms.
    return engine::Milliseconds{1000.0 * static_cast<double>(info_.frames) / info_.samplerate};
}

std::size_t SoundFile::read(std::span<std::int16_t> samples)
{
    // Compressed sound may overshoot the full scale, and must be clipped so as not to wrap round.
    std::vector<float> decoded(samples.size());
    decoded.resize(static_cast<std::size_t>(sf_read_float(file_.get(), decoded.data(), std::ssize(decoded))));
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // A decoded 1.0 becomes 32768, one more than fits, and is clipped to 32767.
        return static_cast<std::int16_t>(std::clamp(sample * 32768, -32768.0F, 32767.0F));
    });
    return decoded.size();
}

void SoundFile::rewind()
{
    sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace desktop
