#pragma once

#include "game/Constants.h"
#include "zqlibrary/economy/ZQGameLevelsManager.h"

#include <optional>
#include <vector>

namespace kelvane {

/// One fight of a ladder.
struct GameLevel : ZQLevel {
    CharacterId oponent = kCharacterNerd;
    int levelHandicap = 1;            ///< 1 to 5: how strong the opponent is, and what a win scores.
    int coinsRank = 1;                ///< 1 to 5: what a win pays.
    std::optional<int> storyIndex;    ///< The story before the fight, counted from 1.
    std::optional<int> endStoryIndex; ///< The story after it has been won.
    bool isLast = false;
};

/// The ladder of the player's character. The Janitor's is empty.
[[nodiscard]] std::vector<GameLevel> gameLevels(CharacterId character);

} // namespace kelvane
