#pragma once

#include "game/Library.h"
#include "zqlibrary/foundation/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQStyleRecords.h"

namespace kelvane {

/// The game's looks, which the screens name by number. Backgrounds are as large as this screen, and
/// small lettering grows on a screen of few pixels (`density`, per content unit) until it can be read.
[[nodiscard]] ZQStyleConfig configZQStyle(const ZQScreenDimensions& screen, double density);

} // namespace kelvane
