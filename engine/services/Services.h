#pragma once

namespace engine {

/// A phone's outside services, as the host provides them. They outlive the program.
struct Services {};

} // namespace engine
