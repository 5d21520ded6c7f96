#pragma once

#include "game/Constants.h"
#include "zqlibrary/economy/ZQGameNetwork.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"

#include <string_view>

namespace kelvane {

/// The best total score of each category, such as `kHighScoreCategoryEasy`, kept in the settings.
class HighScoreManager {
public:
    /// Gives the settings an empty record of high scores if they hold none.
    HighScoreManager(ZQSettingsFile& settings, ZQGameNetwork& gameNetwork);

    /// 0 for a category that was never played.
    [[nodiscard]] int getHighScoreForCategory(std::string_view category) const;
    /// Posts every total to the category's leaderboard, and keeps it unless it is below the best.
    void setHighScoreForCategory(std::string_view category, int total);

private:
    ZQSettingsFile& settings_;
    ZQGameNetwork& gameNetwork_;
};

} // namespace kelvane
