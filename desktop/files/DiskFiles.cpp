/*
 * Carries out the engine's file operations on a real disk, where a file is one of three root
 * folders and a relative name. `pathOf` joins the two, or gives an empty path for a name that
 * leads out of its folder; reading takes that for a missing file and writing for an invalid
 * argument. Changes pass `checkWritable` first, and `prepare` adds the making of subfolders.
 * `replace` writes a draft, flushes it and renames it over the file, so the old content stands
 * until the new is complete.
 */
#include "desktop/files/DiskFiles.h"

#include "desktop/files/Descriptor.h"

#include <array>
#include <cerrno>

namespace desktop {

namespace fs = std::filesystem;
using engine::File;
using engine::Folder;

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAll(const Descriptor& file, std::string_view content)
{
    // Nothing has run since the failed opening, so `errno` still holds its reason.
    if (!file)
        return lastError();
    while (!content.empty()) {
        // One call may take only part of the content, so the rest is offered again. An interrupted
        // call is simply repeated.
        const auto written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code writeToDisk(const fs::path& path, std::string_view content)
{
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (const auto error = writeAll(file, content))
        return error;
    // The content has to reach the disk before `replace` renames the draft, or a power cut could
    // leave the final name on an incomplete file.
    return ::fsync(file.number()) == 0 ? std::error_code{} : lastError();
}

/// Renames, and makes the new name outlast a power cut.
std::error_code renameOnDisk(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    // The file has changed by now, so a folder that cannot be flushed is not a failure to report.
    if (const Descriptor folder{to.parent_path(), O_RDONLY | O_DIRECTORY}; folder && !error)
        ::fsync(folder.number());
    return error;
}

} // namespace

fs::path executableFolder()
{
    // The kernel's link to the running binary does not depend on the current folder or on how the
    // program was called.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DiskFiles::pathOf(const File& file) const
{
    // Judged by the name alone, because the resources are links that lead out of their folder.
    const auto name = fs::path{file.name}.lexically_normal();
    // Normalising leaves a ".." in front only if the name climbs out: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const bool escapes = name.is_absolute() || (!name.empty() && *name.begin() == "..");
    // System calls end a path at the first zero byte, so such a name would open something other
    // than what was checked.
    if (escapes || file.name.find('\0') != std::string::npos)
        return {};
    return rootOf(file.folder) / name;
}

bool DiskFiles::exists(const File& file) const
{
    std::error_code ignored;
    return fs::is_regular_file(pathOf(file), ignored);
}

std::optional<std::string> DiskFiles::read(const File& file) const
{
    // Keeps out folders, which can be opened for reading but not read.
    if (!exists(file))
        return std::nullopt;
    const Descriptor source{pathOf(file), O_RDONLY};
    std::string content;
    std::array<char, 16384> block;
    // Zero is the end of the file. If opening failed, the number is -1, so the first read fails as
    // well and the result is nothing.
    while (const auto count = ::read(source.number(), block.data(), block.size())) {
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

std::optional<std::chrono::sys_seconds> DiskFiles::modificationTime(const File& file) const
{
    std::error_code error;
    const auto time = fs::last_write_time(pathOf(file), error);
    if (error)
        return std::nullopt;
    return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(time));
}

std::error_code DiskFiles::replace(const File& file, std::string_view content)
{
    if (const auto error = prepare(file))
        return error;
    const auto path = pathOf(file);
    // A fixed name, so that what a crash leaves behind is overwritten by the next attempt.
    const auto draft = fs::path{path}.concat(".partial");
    auto error = writeToDisk(draft, content);
    if (!error)
        error = renameOnDisk(draft, path);
    // A draft that did not become the file is of no use. The old file is still in place if writing
    // or renaming failed.
    if (error)
        ::unlink(draft.c_str());
    return error;
}

std::error_code DiskFiles::append(const File& file, std::string_view content)
{
    if (const auto error = prepare(file))
        return error;
    // There is no draft here: a failure part of the way leaves the file with what was already
    // added.
    return writeAll(Descriptor{pathOf(file), O_WRONLY | O_CREAT | O_APPEND}, content);
}

std::error_code DiskFiles::rename(const File& from, const File& to)
{
    // The source loses its name, so it must be writable too, but only the target needs its folder
    // made.
    if (const auto error = checkWritable(from))
        return error;
    if (const auto error = prepare(to))
        return error;
    // `fs::rename` would silently replace an existing target.
    if (std::error_code ignored; fs::exists(pathOf(to), ignored))
        return std::make_error_code(std::errc::file_exists);
    return renameOnDisk(pathOf(from), pathOf(to));
}

std::error_code DiskFiles::remove(const File& file)
{
    auto error = checkWritable(file);
    // A file that is not there is no error, so removing it twice succeeds.
    if (!error)
        fs::remove(pathOf(file), error);
    return error;
}

const fs::path& DiskFiles::rootOf(Folder folder) const
{
    if (folder == Folder::resources)
        return folders_.resources;
    return folder == Folder::documents ? folders_.documents : folders_.temporary;
}

std::error_code DiskFiles::checkWritable(const File& file) const
{
    if (file.folder == Folder::resources)
        return std::make_error_code(std::errc::read_only_file_system);
    // Catches paths that name no file: the empty one for an escaping name, a name ending in a
    // slash, and "a/..", which normalises to ".".
    if (const auto name = pathOf(file).filename(); name.empty() || name == ".")
        return std::make_error_code(std::errc::invalid_argument);
    return {};
}

std::error_code DiskFiles::prepare(const File& file) const
{
    auto error = checkWritable(file);
    if (!error)
        fs::create_directories(pathOf(file).parent_path(), error);
    return error;
}

} // namespace desktop
