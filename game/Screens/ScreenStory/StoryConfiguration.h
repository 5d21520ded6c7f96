#pragma once

#include "game/GameContext.h"
#include "game/Screens/ScreenGame/Character.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

/// What a character says before or after its ladder.
struct Story {
    struct Line {
        std::string label;
        CharacterState characterState; ///< The speaker's pose.
    };

    CharacterId characterId = kCharacterNerd;
    std::vector<Line> characterLines;
};

/// What the story scene is opened with.
struct StoryParams {
    Story story;
    std::function<void()> callback; ///< Called once, after the last line. It may be empty.
};

/// The stored character's stories at the run's current level, if that level names any.
namespace StoryConfiguration {

[[nodiscard]] std::optional<Story> getStartStory(const GameContext& context);
[[nodiscard]] std::optional<Story> getEndStory(const GameContext& context);

} // namespace StoryConfiguration

} // namespace kelvane
