#pragma once

#include "desktop/system/DesktopSystem.h"
#include "engine/Program.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace desktop {

/// What the command line asks for.
struct Options {
    engine::Size size{960, 640};
    bool fullscreen = false;
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    Platform platform;
    std::optional<std::filesystem::path> servicesFile;
};

/// The first argument is the program's name. Returns nothing once it has printed the help; a bad
/// argument is an `Error`.
[[nodiscard]] std::optional<Options> parseOptions(const engine::ProgramInfo& info,
                                                  std::span<const char* const> arguments);

} // namespace desktop
