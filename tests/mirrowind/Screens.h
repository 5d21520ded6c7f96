#pragma once

namespace starter {

struct ZQ;

/// Tells the engine how each of the game's scenes is built.
void defineScreens(ZQ& zq);

} // namespace starter
