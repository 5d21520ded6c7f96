/*
 * Stands in for the device below the engine: each fake records what it is told, or holds it back,
 * so that tests can inspect and steer it. Files are real ones in a temporary folder laid over the
 * shipped resources, while writes go to the temporary side only. HTTP requests wait in a shared
 * map until a test answers them or their handle is dropped. Sounds carry their file name from
 * load() to start(), where it is recorded.
 */
#include "tests/support/FakeHost.h"

#include "desktop/audio/SilentAudioDevice.h"
#include "desktop/files/DiskFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {
namespace {

using engine::File;

// Remembers the file name, which start() needs and engine::Sound does not offer there.
class NamedSound : public engine::Sound {
public:
    NamedSound(std::string name, Kind kind, engine::Milliseconds length)
        : name_{std::move(name)}, kind_{kind}, length_{length}
    {
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Kind kind() const override { return kind_; }
    [[nodiscard]] engine::Milliseconds length() const override { return length_; }

private:
    std::string name_;
    Kind kind_;
    engine::Milliseconds length_;
};

// Both instances made by FakeFiles share the documents and temporary folders and differ only in
// their resources. The resources folder is not created here.
std::unique_ptr<engine::Files> diskFiles(const std::filesystem::path& resources,
                                         const std::filesystem::path& root)
{
    const desktop::DiskFiles::Folders folders{resources, root / "documents", root / "temporary"};
    std::filesystem::create_directories(folders.documents);
    std::filesystem::create_directories(folders.temporary);
    return std::make_unique<desktop::DiskFiles>(folders);
}

std::error_code noSpace()
{
    return std::make_error_code(std::errc::no_space_on_device);
}

} // namespace

TemporaryFolder::TemporaryFolder(const std::filesystem::path& preferredParent)
{
    for (const auto& parent : {preferredParent, std::filesystem::temp_directory_path()}) {
        std::string name = parent / "kelvane-test-XXXXXX";
        // mkdtemp writes the final name over the X's and returns null on failure, so each parent
        // starts with a new pattern.
        if (mkdtemp(name.data())) {
            path_ = name;
            return;
        }
    }
    throw std::runtime_error{"Cannot make a temporary folder"};
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, remove_all reports a failed deletion there, where the other overload
    // would throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool FakeSystem::printed(std::string_view text) const
{
    return std::ranges::any_of(console,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::chrono::sys_seconds FakeSystem::wallClock() const
{
    // Rounds down to whole seconds: 1999 ms after the epoch reads as 1 s.
    return std::chrono::sys_seconds{std::chrono::floor<std::chrono::seconds>(date)};
}

bool FakeSystem::openUrl(const std::string& url)
{
    openedUrls.push_back(url);
    return true;
}

// root_ is declared before the two Files, so its folder exists when they are built and is deleted
// after they are gone.
FakeFiles::FakeFiles()
    : own_{diskFiles(root_.path() / "resources", root_.path())},
      shipped_{diskFiles(desktop::executableFolder(), root_.path())}
{
}

void FakeFiles::put(const File& file, std::string_view content)
{
    const auto path = own_->pathOf(file);
    // The resources folder, for one, does not exist until something is put there.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary} << content;
}

std::filesystem::path FakeFiles::pathOf(const File& file) const
{
    return holderOf(file).pathOf(file);
}

bool FakeFiles::exists(const File& file) const
{
    return holderOf(file).exists(file);
}

std::optional<std::string> FakeFiles::read(const File& file) const
{
    return holderOf(file).read(file);
}

std::optional<std::chrono::sys_seconds> FakeFiles::modificationTime(const File& file) const
{
    return holderOf(file).modificationTime(file);
}

std::error_code FakeFiles::replace(const File& file, std::string_view content)
{
    // A full disk fails before the name is recorded. Only replace() and append() look at the flag;
    // rename() and remove() still work.
    if (diskIsFull)
        return noSpace();
    replaced.push_back(file.name);
    return own_->replace(file, content);
}

std::error_code FakeFiles::append(const File& file, std::string_view content)
{
    return diskIsFull ? noSpace() : own_->append(file, content);
}

std::error_code FakeFiles::rename(const File& from, const File& to)
{
    return own_->rename(from, to);
}

std::error_code FakeFiles::remove(const File& file)
{
    return own_->remove(file);
}

const engine::Files& FakeFiles::holderOf(const File& file) const
{
    // A file found on neither side goes to shipped_. For a document that still gives the usual
    // path, since the documents folder is shared.
    return own_->exists(file) ? *own_ : *shipped_;
}

void FakeHttp::answer(std::string_view urlPart, engine::HttpResponse response)
{
    // The map is sorted by index, so the first match is the oldest request.
    const auto open = std::ranges::find_if(*open_, [&](const auto& entry) {
        return requests[entry.first].url.find(urlPart) != std::string::npos;
    });
    if (open == open_->end())
        throw std::runtime_error{"No open request for " + std::string{urlPart}};
    if (response.url.empty())
        response.url = requests[open->first].url;
    // Taking the entry out first lets the listener make new requests or drop its own handle: the
    // extracted node keeps the running function alive until the call returns.
    open_->extract(open).mapped()(response);
}

void FakeHttp::answer(std::string_view urlPart, int status, std::string body)
{
    answer(urlPart, {.status = status, .body = std::move(body)});
}

std::vector<std::string> FakeHttp::openUrls() const
{
    std::vector<std::string> urls;
    for (const auto& [index, listener] : *open_)
        urls.push_back(requests[index].url);
    return urls;
}

engine::Subscription FakeHttp::request(engine::HttpRequest request, Listener listener)
{
    // The index is the key in open_, so requests must only grow. Were an index to come back while
    // still open, emplace would keep the old listener.
    const std::size_t index = requests.size();
    requests.push_back(std::move(request));
    open_->emplace(index, std::move(listener));
    // The weak pointer lets a handle outlive this object. Dropping the handle of an answered
    // request erases nothing.
    return engine::Subscription{[index, open = std::weak_ptr{open_}] {
        if (const auto listeners = open.lock())
            listeners->erase(index);
    }};
}

long FakeAudio::timesPlayed(std::string_view file) const
{
    return std::ranges::count(played, file);
}

long FakeAudio::copiesOf(std::string_view file) const
{
    return std::ranges::count_if(channels, [&](const auto& entry) { return entry.second.file == file; });
}

std::shared_ptr<const engine::Sound> FakeAudio::load(const std::filesystem::path& file,
                                                     engine::Sound::Kind kind)
{
    const std::string name = file.filename();
    const auto madeUp = madeUpSounds.find(name);
    // A made-up length wins even if the file exists; otherwise the file is loaded just to learn
    // its length.
    const auto length = madeUp != madeUpSounds.end()
                            ? madeUp->second
                            : desktop::SilentAudioDevice{}.load(file, kind)->length();
    return std::make_shared<NamedSound>(name, kind, length);
}

void FakeAudio::start(int channel, std::shared_ptr<const engine::Sound> sound, int loops, double gain)
{
    // Throws std::bad_cast for a sound that did not come from load().
    played.push_back(dynamic_cast<const NamedSound&>(*sound).name());
    // Replaces the whole entry, so pitch returns to 1 and paused to false.
    channels[channel] = {.file = played.back(), .loops = loops, .gain = gain};
}

} // namespace test
