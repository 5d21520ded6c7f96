/*
 * Carries a run from fight to fight: the life left, the total score, the place on the ladder and
 * the power-up in use. initGame clears the run and builds the ladder from the saved character;
 * after that saveGame takes in each fight's report, and the getters price the current level from
 * it. Items act on the life or the power-up through useCredit. The mode is read from the settings
 * at each pricing, so changing it during a run changes the rewards.
 */
#include "game/GameState.h"

#include "game/Choices.h"
#include "zqlibrary/economy/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvane {

namespace {

/// By mode, and then by the level's rank.
using Rewards = std::array<std::array<int, 5>, 3>;

constexpr Rewards kScores{{
    {250, 500, 750, 1000, 1500},
    {500, 1000, 1500, 2000, 3000},
    {750, 1500, 2250, 3000, 4500},
}};

constexpr Rewards kCoins{{
    {10, 15, 25, 40, 60},
    {25, 40, 55, 80, 105},
    {35, 60, 80, 150, 200},
}};

int rewardFor(const Rewards& rewards, GameMode mode, int rank)
{
    // Ranks count from 1 and columns from 0: in normal mode, rank 3 scores 1500. A rank outside 1
    // to 5 makes at() throw.
    return rewards.at(static_cast<std::size_t>(mode)).at(static_cast<std::size_t>(rank - 1));
}

/// An item is a power-up or it heals.
struct Item {
    std::string_view credit;
    int bonusPoints = 0;
    double healedShare = 0; ///< Of the total life.
};

constexpr std::array kItems{
    Item{.credit = kCreditCoffee, .bonusPoints = 1},
    Item{.credit = kCreditEnergyDrink, .bonusPoints = 3},
    Item{.credit = kCreditBandage, .healedShare = 0.5},
    Item{.credit = kCreditFirstAid, .healedShare = 1},
};

/// For a credit that is no item, one that does nothing.
Item itemOf(std::string_view credit)
{
    const auto item = std::ranges::find(kItems, credit, &Item::credit);
    return item == kItems.end() ? Item{} : *item;
}

} // namespace

// The ladder starts out empty only because it must be constructed; initGame replaces it at once.
GameState::GameState(ZQSettingsFile& settings, ZQCredits& credits, HighScoreManager& highScores)
    : settings_{settings}, credits_{credits}, highScores_{highScores}, levels_{settings, {}}
{
    initGame();
}

void GameState::initGame()
{
    run_ = {};
    levels_ = Levels{settings_, {.levels = gameLevels(currentCharacter(settings_))}};
    levels_.setLevel(1);
    for (const auto* counter :
         {kAttackTutorialCount, kDefenseTutorialCount, kCounterTutorialCount, kTapTutorialCount})
        settings_.write(counter, 0);
}

void GameState::saveGame(const FightReport& fight)
{
    run_.life = Life{.current = fight.lives, .total = fight.maxLives};
    run_.victory = fight.victory;

    // getScore reads the victory and the current level, so the victory has to be stored first and
    // the level must not have advanced. A win at rank 1 in normal mode with bonuses of 12.6 gives
    // 513; after a defeat the bonuses alone count.
    const double score =
        std::round(getScore() + fight.attackBonus + fight.defenseBonus + fight.criticalBonus);
    run_.totalScore = nearestInt(run_.totalScore + score);
    if (fight.highScoreCategory)
        highScores_.setHighScoreForCategory(*fight.highScoreCategory, run_.totalScore);

    run_.complete = run_.victory && level().isLast;
}

std::optional<double> GameState::currentLife() const
{
    return run_.life ? std::optional{run_.life->current} : std::nullopt;
}

std::optional<double> GameState::totalLife() const
{
    return run_.life ? std::optional{run_.life->total} : std::nullopt;
}

double GameState::currentLifePercent() const
{
    // Before the first fight, or with a total of 0, the life counts as full.
    return run_.life && run_.life->total > 0 ? run_.life->current / run_.life->total : 1;
}

int GameState::getScore() const
{
    return run_.victory ? rewardFor(kScores, currentGameMode(settings_), level().levelHandicap) : 0;
}

std::optional<int> GameState::getCoins() const
{
    // Nothing, rather than 0, tells a fight without a win from one that paid.
    if (!run_.victory)
        return std::nullopt;
    return rewardFor(kCoins, currentGameMode(settings_), level().coinsRank);
}

bool GameState::canUseCredit(std::string_view credit) const
{
    if (credits_.getCredits(credit).value_or(0) < 1)
        return false;
    const auto item = itemOf(credit);
    if (item.bonusPoints > 0)
        return !powerUpStatus_;
    // Healing needs a life below its total, so it is refused before the first fight and once the
    // ladder is complete.
    return item.healedShare > 0 && !run_.complete && run_.life && run_.life->current < run_.life->total;
}

void GameState::useCredit(std::string_view credit)
{
    const auto item = itemOf(credit);
    if (item.bonusPoints > 0)
        usePowerUpCredit(credit);
    else if (item.healedShare > 0)
        useLifeCredit(credit, item.healedShare);
    else if (credit == kCreditContinue)
        useContinueCredit();
}

BonusPoints GameState::getStatusPowerUp() const
{
    const int points = powerUpStatus_ ? itemOf(*powerUpStatus_).bonusPoints : 0;
    return {.attack = points, .defense = points, .dexterity = points, .luck = points};
}

void GameState::usePowerUpCredit(std::string_view credit)
{
    powerUpStatus_ = credit;
    credits_.removeCredits(credit);
}

void GameState::useLifeCredit(std::string_view credit, double share)
{
    // Returns before the credit is removed, so no item is lost when there is no life to heal.
    if (!run_.life)
        return;
    auto& [current, total] = *run_.life;
    // With a total of 100, a bandage takes 30 to 80, but 70 only to 100.
    current = std::min(current + share * total, total);
    credits_.removeCredits(credit);
}

void GameState::useContinueCredit()
{
    if (run_.life)
        run_.life->current = run_.life->total;
    // Unlike a healing item, a continue is spent even when there is no life to refill.
    credits_.removeCredits(kCreditContinue);
}

} // namespace kelvane
