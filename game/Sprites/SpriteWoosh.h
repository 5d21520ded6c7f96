#pragma once

#include "game/Library.h"
#include "zqlibrary/foundation/ZQUtil.h"

#include <memory>

namespace kelvane {

inline constexpr char kWooshSequence[] = "kWooshSequence";

/// The streak behind the K.O. banner. It plays once and keeps its last frame.
[[nodiscard]] std::unique_ptr<engine::Sprite> newSpriteWoosh(const ZQUtil& util);

} // namespace kelvane
