#pragma once

#include "engine/Program.h"
#include "game/ZQ.h"
#include "game/ZQConfig.h"

namespace kelvane {

/// The game. Its members and then its constructor are the start-up sequence; all else happens in
/// the engine's callbacks.
class Kelvane : public engine::Program {
public:
    Kelvane(engine::Engine& engine, const engine::Services& services);

    const ZQConfig config;
    ZQ zq;
};

/// What a host needs to launch the game.
[[nodiscard]] engine::ProgramInfo programInfo();

} // namespace kelvane
