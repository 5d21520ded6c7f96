#pragma once

#include "engine/host/System.h"
#include "engine/runtime/Audio.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class ZQSettingsFile;

/// How one title plays.
struct ZQSoundConfig {
    std::string file;
    std::vector<std::string> groups;
    /// Music is streamed and obeys the music switch. Anything else is an effect.
    bool isBackground = false;
    int loops = 0; ///< Repetitions after the first time; -1 is forever.
    engine::Milliseconds fadein{0};
    /// With it, stopping the title fades it out.
    std::optional<engine::Milliseconds> fadeout;
    std::optional<int> channel;
    std::optional<engine::Milliseconds> duration;
};

/// The catalogue, by title.
using ZQAudioConfig = std::map<std::string, ZQSoundConfig, std::less<>>;

struct ZQPlayOptions {
    double volume = 1;
    double pitch = 1;
    std::function<void(const engine::SoundEnded&)> onComplete;
};

/// Plays the game's sounds by title, and keeps the player's two switches in the settings.
///
/// Operations that stop or resume return on how many channels they did. With `dispose`, a title
/// has to be loaded again before it next plays.
class ZQAudio {
public:
    ZQAudio(engine::Audio& audio, ZQSettingsFile& settings, engine::System& system,
            std::optional<ZQAudioConfig> config);
    ZQAudio(const ZQAudio&) = delete;
    ZQAudio& operator=(const ZQAudio&) = delete;

    /// Switching off stops the titles of that kind; switching on starts nothing. Unless it is
    /// forced, setting a switch to what it is does nothing.
    [[nodiscard]] bool getEnableBgm() const { return bgmEnabled_; }
    void setEnableBgm(bool on, bool force = false);
    [[nodiscard]] bool getEnableSfx() const { return sfxEnabled_; }
    void setEnableSfx(bool on, bool force = false);

    /// Returns the channel. A title that does not play gives nothing, and never calls `onComplete`.
    std::optional<int> playSound(std::string_view title, ZQPlayOptions options = {});
    /// Nothing for a title that the catalogue lacks.
    std::optional<int> stopSound(std::string_view title, bool dispose = false);
    void pauseSound(std::string_view title);
    void resumeSound(std::string_view title);
    int resumeChannels(const std::vector<int>& channels);
    /// Only a title that is on no channel is disposed.
    void stopWithFadeOut(std::string_view title, engine::Milliseconds time, bool dispose = false);
    void stopGroup(std::string_view group);
    int stopBgm(bool dispose = false);
    int stopSfx(bool dispose = false);
    int stopAll(bool dispose = false);

    [[nodiscard]] bool soundIsLoaded(std::string_view title) const { return loaded_.contains(title); }
    /// Returns the sound, or null when it was loaded already.
    const engine::Sound* loadSound(std::string_view title);
    void loadSoundGroup(std::string_view group);

private:
    [[nodiscard]] const ZQSoundConfig* entryOf(std::string_view title) const;
    [[nodiscard]] std::vector<std::string> titlesIn(std::string_view group) const;
    [[nodiscard]] std::vector<int> channelsOf(std::string_view title) const;
    [[nodiscard]] std::vector<int> takeChannelsOf(std::string_view title);
    int stopLoaded(engine::Sound::Kind kind, bool dispose);

    engine::Audio& audio_;
    ZQSettingsFile& settings_;
    engine::System& system_;
    ZQAudioConfig catalogue_;
    bool bgmEnabled_;
    bool sfxEnabled_;
    std::map<std::string, std::shared_ptr<const engine::Sound>, std::less<>> loaded_;
    /// The title last started on each channel, which may have ended since.
    std::map<int, std::string> channels_;
};

} // namespace zq
