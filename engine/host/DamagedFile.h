#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// What became of a damaged document.
struct KeptDamage {
    /// The copy that holds it. Absent when there was no document, or when no copy could be made.
    std::optional<File> copy;
    /// Why no copy could be made.
    std::error_code error;

    /// Whether the document may now be replaced.
    [[nodiscard]] bool mayReplace() const { return !error; }
};

/// Keeps a damaged or unreadable document as "<name>.damaged", or as "<name>.damaged.2" and so on
/// beside earlier ones, and prints a warning.
[[nodiscard]] KeptDamage keepDamagedFile(Files& files, System& system, const std::string& name);

} // namespace engine
