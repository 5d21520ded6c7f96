#pragma once

#include "game/Library.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQStyleRecords.h"

namespace kelvane {

/// The game's looks, which the screens name by number. Backgrounds are as large as this screen.
[[nodiscard]] ZQStyleConfig configZQStyle(const ZQScreenDimensions& screen);

} // namespace kelvane
