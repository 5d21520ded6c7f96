#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class Folder {
    resources, ///< What the program ships with. Never written.
    documents, ///< The player's files, which survive a restart.
    temporary, ///< Caches, which may be gone at any launch.
};

/// A file by its name in one of the program's folders.
struct File {
    std::string name;
    Folder folder = Folder::documents;
};

/// The program's files. A name that would leave its folder names no file.
class Files {
public:
    virtual ~Files() = default;

    /// For messages, and for libraries that open files themselves.
    [[nodiscard]] virtual std::filesystem::path pathOf(const File& file) const = 0;
    [[nodiscard]] virtual bool exists(const File& file) const = 0;
    /// Nothing when the file is missing or cannot be read.
    [[nodiscard]] virtual std::optional<std::string> read(const File& file) const = 0;
    [[nodiscard]] virtual std::optional<std::chrono::sys_seconds>
    modificationTime(const File& file) const = 0;

    /// All or nothing: after a failure or a crash the file is as it was.
    [[nodiscard]] virtual std::error_code replace(const File& file, std::string_view content) = 0;
    /// For logs: quick, and with no such promise.
    [[nodiscard]] virtual std::error_code append(const File& file, std::string_view content) = 0;
    /// Fails when `to` exists.
    [[nodiscard]] virtual std::error_code rename(const File& from, const File& to) = 0;
    /// Removing a file that is missing succeeds.
    [[nodiscard]] virtual std::error_code remove(const File& file) = 0;
};

} // namespace engine
