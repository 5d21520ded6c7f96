/*
 * Builds the sequence of fights for a character. opponentsOf gives the order of opponents, and
 * gameLevels numbers them from 1, so that strength and pay rise together, then marks the ends with
 * stories.
 */
#include "game/GameLevels.h"

namespace kelvane {

namespace {

constexpr int kOpeningStory = 1;
constexpr int kClosingStory = 2;

std::vector<CharacterId> opponentsOf(CharacterId character)
{
    switch (character) {
    case kCharacterNerd:
        return {kCharacterTeacher, kCharacterFootballer, kCharacterCheerleader, kCharacterPrincipal};
    case kCharacterCheerleader:
        return {kCharacterFootballer, kCharacterNerd, kCharacterTeacher, kCharacterPrincipal};
    case kCharacterFootballer:
        return {kCharacterCheerleader, kCharacterTeacher, kCharacterNerd, kCharacterPrincipal};
    case kCharacterTeacher:
        return {kCharacterNerd, kCharacterCheerleader, kCharacterFootballer, kCharacterPrincipal};
    case kCharacterPrincipal:
        return {kCharacterNerd, kCharacterCheerleader, kCharacterFootballer, kCharacterTeacher,
                kCharacterPrincipal};
    // An empty list leads to an empty ladder.
    case kCharacterJanitor:
        break;
    }
    return {};
}

} // namespace

std::vector<GameLevel> gameLevels(CharacterId character)
{
    std::vector<GameLevel> ladder;
    for (const auto opponent : opponentsOf(character)) {
        // The size before the push plus one: the third opponent gets handicap 3 and coins rank 3.
        // The Principal's five fights reach 5, the last column of the reward tables.
        const int number = static_cast<int>(ladder.size()) + 1;
        ladder.push_back({.oponent = opponent, .levelHandicap = number, .coinsRank = number});
    }
    // front() and back() are undefined on an empty vector.
    if (!ladder.empty()) {
        ladder.front().storyIndex = kOpeningStory;
        ladder.back().endStoryIndex = kClosingStory;
        ladder.back().isLast = true;
    }
    return ladder;
}

} // namespace kelvane
