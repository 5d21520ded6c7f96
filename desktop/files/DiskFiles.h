#pragma once

#include "engine/host/Files.h"

#include <filesystem>
#include <utility>

namespace desktop {

/// The folder of the running program, beside which its resources lie.
[[nodiscard]] std::filesystem::path executableFolder();

/// The program's files in three real folders. Subfolders are made when a file is written into them.
class DiskFiles : public engine::Files {
public:
    struct Folders {
        std::filesystem::path resources;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    explicit DiskFiles(Folders folders) : folders_{std::move(folders)} {}

    /// Empty for a name that would leave its folder.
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
    [[nodiscard]] const std::filesystem::path& rootOf(engine::Folder folder) const;
    [[nodiscard]] std::error_code checkWritable(const engine::File& file) const;
    /// Checks that the file may be written, and makes its folder.
    [[nodiscard]] std::error_code prepare(const engine::File& file) const;

    Folders folders_;
};

} // namespace desktop
