#pragma once

#include "game/Constants.h"
#include "zqlibrary/foundation/ZQUtil.h"

#include <memory>

namespace kelvane {

// A character's sequences. Each is one still pose.
inline constexpr char kIdleSequence[] = "kIdleSequence";
inline constexpr char kAttackSequence[] = "kAttackSequence";
inline constexpr char kHitSequence[] = "kHitSequence";
inline constexpr char kCriticalHitSequence[] = "kCriticalHitSequence";
inline constexpr char kMissSequence[] = "kMissSequence";
inline constexpr char kDeadSequence[] = "kDeadSequence";

/// The side from which a character is seen.
enum class Side { front, back };

/// The sprite of a character, in its idle pose. Asking for one who does not fight is an `Error`.
[[nodiscard]] std::unique_ptr<engine::Sprite>
newSpriteCharacter(const ZQUtil& util, CharacterId id = kCharacterNerd, Side position = Side::front);

} // namespace kelvane
