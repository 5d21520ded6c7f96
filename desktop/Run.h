#pragma once

#include "engine/Program.h"

namespace desktop {

/// Runs a program in a window until it exits, and returns the status for `main`. Whatever goes
/// wrong, from a bad option to an `engine::Error`, is one line on stderr and a status other than 0.
[[nodiscard]] int run(const engine::ProgramInfo& info, int argc, char** argv);

} // namespace desktop
