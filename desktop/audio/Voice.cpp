/*
 * Plays sounds through OpenAL sources, either from one buffer that holds a whole effect or from a
 * short queue that is decoded piece by piece. A stream fills its queue in the constructor; after
 * that `refill` takes back the played buffers and hands them to `queueNext`, which decodes onwards
 * and rewinds for loops until the sound is exhausted. A voice makes no sound before
 * `setHeld(false)`, and `refill` does nothing while it is held.
 */
#include "desktop/audio/Voice.h"

#include <vector>

namespace desktop {

namespace {

constexpr int kForever = engine::AudioDevice::kLoopForever;

void fill(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples)
{
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

} // namespace

OpenAlSound::OpenAlSound(std::filesystem::path path, Kind kind, SoundFile file)
    : LoadedSound{kind, file.length()}, path_{std::move(path)}
{
    if (kind == Kind::stream)
        return;
    std::vector<std::int16_t> samples(file.sampleCount());
    // Cut to what was really decoded, which may be less than the frame count promised.
    samples.resize(file.read(samples));
    fill(whole_.emplace().name(), file, samples);
}

Voice::Voice(std::shared_ptr<const OpenAlSound> sound, int loops) : sound_{std::move(sound)}
{
    // OpenAL repeats a buffer for ever or not at all, so an effect with counted loops is streamed.
    if (!sound_->whole() || loops > 0)
        stream_ = std::make_unique<Stream>(SoundFile{sound_->path()}, loops);

    alGenSources(1, &source_);
    if (stream_) {
        for (const auto& buffer : stream_->buffers)
            queueNext(buffer.name());
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound_->whole()->name()));
        alSourcei(source_, AL_LOOPING, loops == kForever);
    }
}

Voice::~Voice()
{
    // This runs before the members are destroyed, as it must: OpenAL does not delete a buffer that
    // a source still uses.
    alDeleteSources(1, &source_);
}

void Voice::setHeld(bool held)
{
    held_ = held;
    // Playing a source that is playing or has run out would start it over.
    if (held)
        alSourcePause(source_);
    else if (const auto state = get(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source_);
}

void Voice::setGain(double gain)
{
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::setPitch(double pitch)
{
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

void Voice::refill()
{
    if (!isStreaming())
        return;
    // A source that has played its whole queue stops by itself, and queueing more does not start
    // it again. The played buffers are taken out first, so the restart begins with new sound.
    const bool ranDry = get(AL_SOURCE_STATE) == AL_STOPPED;
    for (auto played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queueNext(buffer);
    }
    if (ranDry)
        alSourcePlay(source_);
}

ALint Voice::get(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

/// The end and the beginning of a loop meet inside one buffer, which leaves no room for a gap.
void Voice::queueNext(ALuint buffer)
{
    auto& [file, loopsLeft, exhausted, buffers] = *stream_;
    std::vector<std::int16_t> samples(Stream::kFramesPerBuffer * static_cast<std::size_t>(file.channels()));
    auto filled = file.read(samples);
    // With 32768 samples to fill, a file of 20000 and one loop left, this adds 12768 from the
    // start. The next call gets the remaining 7232 and marks the stream exhausted.
    while (filled < samples.size() && loopsLeft != 0) {
        file.rewind();
        const auto more = file.read(std::span{samples}.subspan(filled));
        filled += more;
        // A file that gives nothing even after rewinding would otherwise keep an endless loop
        // spinning here.
        if (more == 0)
            loopsLeft = 0;
        else if (loopsLeft != kForever)
            --loopsLeft;
    }

    exhausted = filled < samples.size();
    if (filled > 0) {
        fill(buffer, file, std::span{samples}.first(filled));
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

} // namespace desktop
