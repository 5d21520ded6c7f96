/*
 * Makes a data folder and takes an exclusive lock on a file inside it, which lasts as long as the
 * descriptor stays open.
 */
#include "desktop/files/DocumentsLock.h"

#include "engine/core/Error.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace desktop {

namespace {

[[noreturn]] void refuse(const std::filesystem::path& folder, std::string_view reason)
{
    throw engine::Error{fmt::format("Cannot use the data folder {}: {}", folder.string(), reason)};
}

Descriptor openLockFile(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        refuse(folder, error.message());
    return {folder / ".lock", O_RDWR | O_CREAT};
}

} // namespace

DocumentsLock::DocumentsLock(const std::filesystem::path& folder) : file_{openLockFile(folder)}
{
    // The tests stop at the first failure, so `errno` belongs to that one. With `LOCK_NB` a lock
    // held elsewhere fails at once and does not wait.
    if (!file_ || ::access(folder.c_str(), W_OK) != 0 || ::flock(file_.number(), LOCK_EX | LOCK_NB) != 0)
        refuse(folder, errno == EWOULDBLOCK ? "another running game holds it" : std::strerror(errno));
}

} // namespace desktop
