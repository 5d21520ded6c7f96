#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvane {

/// What the results screen is told about the fight.
struct GameOverParams {
    struct Score {
        std::string name;
        int value = 0;
    };

    std::vector<Score> scores;
    int totalScore = 2444400; ///< Of the run, this fight included.
    int highScore = 2444401;
    std::optional<int> coins; ///< Absent after a defeat.
};

} // namespace kelvane
