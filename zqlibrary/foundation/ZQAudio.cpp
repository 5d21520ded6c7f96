/*
 * Plays sounds by title from a configured catalogue and keeps the switches for background music
 * and effects in the settings. `playSound` checks the switch, loads the sound if needed and notes
 * in `channels_` which title took which channel. Pausing, resuming and stopping look the title up
 * in those notes, since the calls to the audio engine take channel numbers. `loaded_` holds the
 * sounds until a stop with `dispose` drops them.
 */
#include "zqlibrary/foundation/ZQAudio.h"

#include "engine/core/Error.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {

namespace {

constexpr char kZQBgmEnabled[] = "kZQBgmEnabled";
constexpr char kZQSfxEnabled[] = "kZQSfxEnabled";

engine::Sound::Kind kindOf(const ZQSoundConfig& entry)
{
    return entry.isBackground ? engine::Sound::Kind::stream : engine::Sound::Kind::effect;
}

} // namespace

ZQAudio::ZQAudio(engine::Audio& audio, ZQSettingsFile& settings, engine::System& system,
                 std::optional<ZQAudioConfig> config)
    : audio_{audio},
      settings_{settings},
      system_{system},
      bgmEnabled_{settings.read<bool>(kZQBgmEnabled).value_or(true)},
      sfxEnabled_{settings.read<bool>(kZQSfxEnabled).value_or(true)}
{
    // Must come before the dereference below, so the catalogue is set here in the body and not in
    // the initializer list.
    engine::require(config.has_value(), "ERROR : ZQAudio - configZQAudio not found!");
    catalogue_ = std::move(*config);
    audio_.setMasterVolume(1);
}

void ZQAudio::setEnableBgm(bool on, bool force)
{
    // `force` writes the setting and, when switching off, stops the music even though the flag
    // already has that value.
    if (on == bgmEnabled_ && !force)
        return;
    bgmEnabled_ = on;
    settings_.write(kZQBgmEnabled, on);
    if (!on)
        stopBgm();
}

void ZQAudio::setEnableSfx(bool on, bool force)
{
    if (on == sfxEnabled_ && !force)
        return;
    sfxEnabled_ = on;
    settings_.write(kZQSfxEnabled, on);
    if (!on)
        stopSfx();
}

std::optional<int> ZQAudio::playSound(std::string_view title, ZQPlayOptions options)
{
    const auto* entry = entryOf(title);
    if (!entry) {
        system_.print(fmt::format("WARNING : ZQAudio : playSound - sound not found for title '{}'!", title));
        return std::nullopt;
    }
    // Tested before loading, so a sound that is switched off is not loaded for nothing.
    if (!(entry->isBackground ? bgmEnabled_ : sfxEnabled_))
        return std::nullopt;
    if (!soundIsLoaded(title)) {
        system_.print(fmt::format(
            "WARNING : ZQAudio : playSound - playing sound was not loaded (will load sound title: '{}')!",
            title));
        loadSound(title);
    }

    // The title must be in `loaded_` by now: it was there before, or `loadSound` stored it or
    // failed its `require`.
    const auto channel =
        audio_.play(loaded_.find(title)->second, {.channel = entry->channel,
                                                  .loops = entry->loops,
                                                  .duration = entry->duration,
                                                  .fadeIn = entry->fadein,
                                                  .volume = options.volume,
                                                  .pitch = options.pitch,
                                                  .onComplete = std::move(options.onComplete)});
    // A channel number that is used again takes the new title here, so calls for the old title no
    // longer reach it.
    if (channel)
        channels_[*channel] = title;
    else
        system_.print("WARNING: ZQAudio : playSound - Failed on Audio::play!");
    return channel;
}

std::optional<int> ZQAudio::stopSound(std::string_view title, bool dispose)
{
    // An unknown title gives no value, unlike a known one with nothing to stop, which gives 0.
    const auto* entry = entryOf(title);
    if (!entry)
        return std::nullopt;
    if (entry->fadeout) {
        stopWithFadeOut(title, *entry->fadeout, dispose);
        // Fading channels are still playing on return, so none counts as stopped.
        return 0;
    }

    int stopped = 0;
    for (const int channel : takeChannelsOf(title))
        stopped += audio_.stop(channel);
    if (dispose)
        loaded_.erase(std::string{title});
    return stopped;
}

void ZQAudio::pauseSound(std::string_view title)
{
    for (const int channel : channelsOf(title))
        audio_.pause(channel);
}

void ZQAudio::resumeSound(std::string_view title)
{
    resumeChannels(channelsOf(title));
}

int ZQAudio::resumeChannels(const std::vector<int>& channels)
{
    int resumed = 0;
    for (const int channel : channels)
        resumed += audio_.resume(channel);
    return resumed;
}

void ZQAudio::stopWithFadeOut(std::string_view title, engine::Milliseconds time, bool dispose)
{
    // The channels are forgotten at once, so pausing or resuming the title no longer touches them
    // while they fade.
    const auto channels = takeChannelsOf(title);
    for (const int channel : channels)
        audio_.fadeOut(channel, time);
    // With channels still fading, the sound stays loaded even when `dispose` is set.
    if (channels.empty() && dispose)
        loaded_.erase(std::string{title});
}

void ZQAudio::stopGroup(std::string_view group)
{
    for (const auto& title : titlesIn(group))
        stopSound(title);
}

int ZQAudio::stopBgm(bool dispose)
{
    return stopLoaded(engine::Sound::Kind::stream, dispose);
}

int ZQAudio::stopSfx(bool dispose)
{
    return stopLoaded(engine::Sound::Kind::effect, dispose);
}

int ZQAudio::stopAll(bool dispose)
{
    const int music = stopBgm(dispose);
    return music + stopSfx(dispose);
}

const engine::Sound* ZQAudio::loadSound(std::string_view title)
{
    // Null means that the sound was loaded already, not that loading failed. A title without an
    // entry or a file ends in the `require` below.
    if (soundIsLoaded(title))
        return nullptr;
    const auto* entry = entryOf(title);
    engine::require(entry && !entry->file.empty(), "ERROR : ZQAudio : loadSound - sound.file not found!");
    return loaded_.emplace(title, audio_.load(entry->file, kindOf(*entry))).first->second.get();
}

void ZQAudio::loadSoundGroup(std::string_view group)
{
    for (const auto& title : titlesIn(group))
        loadSound(title);
}

const ZQSoundConfig* ZQAudio::entryOf(std::string_view title) const
{
    const auto found = catalogue_.find(title);
    return found == catalogue_.end() ? nullptr : &found->second;
}

std::vector<std::string> ZQAudio::titlesIn(std::string_view group) const
{
    std::vector<std::string> titles;
    for (const auto& [title, entry] : catalogue_)
        if (std::ranges::find(entry.groups, group) != entry.groups.end())
            titles.push_back(title);
    return titles;
}

std::vector<int> ZQAudio::channelsOf(std::string_view title) const
{
    std::vector<int> channels;
    for (const auto& [channel, started] : channels_)
        if (started == title)
            channels.push_back(channel);
    return channels;
}

std::vector<int> ZQAudio::takeChannelsOf(std::string_view title)
{
    // `channelsOf` returns a copy, so erasing from the map does not disturb the loop.
    auto channels = channelsOf(title);
    for (const int channel : channels)
        channels_.erase(channel);
    return channels;
}

int ZQAudio::stopLoaded(engine::Sound::Kind kind, bool dispose)
{
    int stopped = 0;
    // `stopSound` changes `loaded_` and `channels_` but not the catalogue walked here. Its result
    // has a value, since each title comes from that catalogue.
    for (const auto& [title, entry] : catalogue_)
        if (kindOf(entry) == kind && soundIsLoaded(title))
            stopped += *stopSound(title, dispose);
    return stopped;
}

} // namespace zq
