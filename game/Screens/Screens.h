#pragma once

#include "game/GameContext.h"

namespace kelvane {

/// Tells the scene manager how each of the game's scenes and overlays is built.
void defineScreens(const GameContext& context);

} // namespace kelvane
