#pragma once

#include "engine/host/Host.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A fresh folder that is deleted with all in it.
class TemporaryFolder {
public:
    /// In memory unless told otherwise, since tests flush many small files. Programs may be barred
    /// from running there. The system's temporary folder serves where `preferredParent` does not.
    explicit TemporaryFolder(const std::filesystem::path& preferredParent = "/dev/shm");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Keeps what was printed and opened, and has a wall clock that tests can set.
class FakeSystem : public engine::System {
public:
    std::string platform = "Linux";
    std::string deviceModel = "PC";
    /// Since the epoch. Add to it to let days pass.
    engine::Milliseconds date = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}.time_since_epoch();
    std::size_t heap = 0;
    std::vector<std::string> console;
    std::vector<std::string> openedUrls;
    bool statusBarHidden = false;
    bool idleTimer = true;

    /// Whether a line of the console contains the text.
    [[nodiscard]] bool printed(std::string_view text) const;

    [[nodiscard]] std::string platformName() const override { return platform; }
    [[nodiscard]] std::string model() const override { return deviceModel; }
    [[nodiscard]] std::chrono::sys_seconds wallClock() const override;
    [[nodiscard]] std::size_t heapInUse() const override { return heap; }
    void print(std::string_view line) override { console.emplace_back(line); }
    bool openUrl(const std::string& url) override;
    void setStatusBarHidden(bool hidden) override { statusBarHidden = hidden; }
    void setIdleTimer(bool on) override { idleTimer = on; }
};

/// Real files in a temporary folder, and the real resources. The disk can be made to fill up.
class FakeFiles : public engine::Files {
public:
    FakeFiles();

    bool diskIsFull = false;
    /// The names of the files replaced so far, in order.
    std::vector<std::string> replaced;

    /// Writes a file whatever the disk's state. One put among the resources lies over the real ones.
    void put(const engine::File& file, std::string_view content);
    void put(const std::string& name, std::string_view content) { put(engine::File{name}, content); }
    /// The content of a document, or "" if it is missing.
    [[nodiscard]] std::string get(const std::string& name) const { return read({name}).value_or(""); }

    [[nodiscard]] std::filesystem::path pathOf(const engine::File& file) const override;
    [[nodiscard]] bool exists(const engine::File& file) const override;
    [[nodiscard]] std::optional<std::string> read(const engine::File& file) const override;
    [[nodiscard]] std::optional<std::chrono::sys_seconds>
    modificationTime(const engine::File& file) const override;
    [[nodiscard]] std::error_code replace(const engine::File& file, std::string_view content) override;
    [[nodiscard]] std::error_code append(const engine::File& file, std::string_view content) override;
    [[nodiscard]] std::error_code rename(const engine::File& from, const engine::File& to) override;
    [[nodiscard]] std::error_code remove(const engine::File& file) override;

private:
    [[nodiscard]] const engine::Files& holderOf(const engine::File& file) const;

    TemporaryFolder root_;
    std::unique_ptr<engine::Files> own_;
    std::unique_ptr<engine::Files> shipped_;
};

/// Keeps requests until the test answers them.
class FakeHttp : public engine::Http {
public:
    /// All that were made, in order.
    std::vector<engine::HttpRequest> requests;

    /// Answers the oldest open request whose address contains `urlPart`. Throws when there is none.
    void answer(std::string_view urlPart, engine::HttpResponse response);
    void answer(std::string_view urlPart, int status, std::string body = {});
    void fail(std::string_view urlPart) { answer(urlPart, {.error = "Could not connect"}); }
    [[nodiscard]] std::size_t openCount() const { return open_->size(); }
    /// The addresses of the open requests, oldest first.
    [[nodiscard]] std::vector<std::string> openUrls() const;

    engine::Subscription request(engine::HttpRequest request, Listener listener) override;

private:
    /// By their index in `requests`. Shared with the handles, which may outlive this.
    std::shared_ptr<std::map<std::size_t, Listener>> open_ =
        std::make_shared<std::map<std::size_t, Listener>>();
};

/// A silent device that keeps what it was told. Sounds have their files' real lengths.
class FakeAudio : public engine::AudioDevice {
public:
    struct Channel {
        std::string file; ///< Without its folder.
        int loops = 0;
        double gain = 1;
        double pitch = 1;
        bool paused = false;
    };

    /// The files started so far, without their folders, in order.
    std::vector<std::string> played;
    /// What was started and not stopped. A sound that ran out by itself stays, as on a real device.
    std::map<int, Channel> channels;
    /// Lengths for files that do not exist, by name without a folder.
    std::map<std::string, engine::Milliseconds> madeUpSounds;
    bool suspended = false;

    [[nodiscard]] long timesPlayed(std::string_view file) const;
    /// How many of `channels` hold the file.
    [[nodiscard]] long copiesOf(std::string_view file) const;

    [[nodiscard]] std::shared_ptr<const engine::Sound> load(const std::filesystem::path& file,
                                                            engine::Sound::Kind kind) override;
    void start(int channel, std::shared_ptr<const engine::Sound> sound, int loops, double gain) override;
    void stop(int channel) override { channels.erase(channel); }
    void setPaused(int channel, bool paused) override { channels.at(channel).paused = paused; }
    void setGain(int channel, double gain) override { channels.at(channel).gain = gain; }
    void setPitch(int channel, double pitch) override { channels.at(channel).pitch = pitch; }
    void setSuspended(bool held) override { suspended = held; }
};

} // namespace test
