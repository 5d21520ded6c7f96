/*
 * Opens a sound only to measure its length, so a file that cannot be decoded is still an `Error`.
 */
#include "desktop/audio/SilentAudioDevice.h"

#include "desktop/audio/SoundFile.h"

namespace desktop {

std::shared_ptr<const engine::Sound> SilentAudioDevice::load(const std::filesystem::path& file,
                                                             engine::Sound::Kind kind)
{
    return std::make_shared<LoadedSound>(kind, SoundFile{file}.length());
}

} // namespace desktop
