#pragma once

#include "desktop/audio/SoundFile.h"

#include <al.h>

#include <array>
#include <memory>
#include <optional>

namespace desktop {

/// Decoded samples that OpenAL holds.
class Buffer {
public:
    Buffer() { alGenBuffers(1, &name_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name_); }

    [[nodiscard]] ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

/// A sound that a `Voice` can play.
class OpenAlSound final : public LoadedSound {
public:
    OpenAlSound(const std::filesystem::path& path, Kind kind) : OpenAlSound{path, kind, SoundFile{path}} {}

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// All of an effect. A stream has none.
    [[nodiscard]] const std::optional<Buffer>& whole() const { return whole_; }

private:
    OpenAlSound(std::filesystem::path path, Kind kind, SoundFile file);

    std::filesystem::path path_;
    std::optional<Buffer> whole_;
};

/// One playing of one sound. It begins held, and falls silent when it is destroyed.
class Voice {
public:
    Voice(std::shared_ptr<const OpenAlSound> sound, int loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setHeld(bool held);
    void setGain(double gain);
    void setPitch(double pitch);

    /// Whether it will need `refill` to go on playing.
    [[nodiscard]] bool isStreaming() const { return stream_ && !stream_->exhausted && !held_; }
    /// Decodes more in place of what has been played.
    void refill();

private:
    /// Together the buffers last for about a second and a half.
    struct Stream {
        static constexpr std::size_t kFramesPerBuffer = 16384;

        SoundFile file;
        int loopsLeft = 0;
        bool exhausted = false;
        std::array<Buffer, 4> buffers;
    };

    [[nodiscard]] ALint get(ALenum property) const;
    void queueNext(ALuint buffer);

    std::shared_ptr<const OpenAlSound> sound_;
    std::unique_ptr<Stream> stream_;
    ALuint source_ = 0;
    bool held_ = true;
};

} // namespace desktop
