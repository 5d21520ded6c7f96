#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <string>

namespace engine {

/// Keeps a damaged or unreadable document as "<name>.damaged", or as "<name>.damaged.2" and so on
/// beside earlier ones, and prints a warning. Returns whether the document may now be replaced.
[[nodiscard]] bool keepDamagedFile(Files& files, System& system, const std::string& name);

} // namespace engine
