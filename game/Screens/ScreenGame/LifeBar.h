#pragma once

#include "game/ZQ.h"
#include "zqlibrary/ui/ZQLoadingBar.h"

#include <memory>

namespace kelvane {

/// The life bar of the HUD and the results. A red layer trails behind the yellow one, and so shows the
/// life just lost.
[[nodiscard]] std::unique_ptr<ZQLoadingBar> newLifeBar(ZQ& zq, double life, double maxLife);

} // namespace kelvane
