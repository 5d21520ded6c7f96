/*
 * Defines the string keys and the two enums by which the game refers to scenes, assets, credits,
 * products, notifications, settings, scores and sounds. Being inline constexpr, each constant is
 * one object shared by the source files that include it. Choices.cpp turns the enums into names
 * for the settings, GameLevels.cpp builds ladders from the characters, and GameState.cpp matches
 * credits and picks rewards by mode. Those uses depend on the order of the enumerators as well as
 * on the strings, and changing a saved string cuts the game off from what was stored under it.
 */
#pragma once

#include "game/Library.h"

/// The game's shared vocabulary. Keys that are saved have their own name as their value.
namespace kelvane {

// Scenes, by the names that the scene manager knows them by.

inline constexpr char spritesPath[] = "Sprites.";
// The closing dot lets a scene's name be appended directly.
inline constexpr char screensPath[] = "Screens.";

// Whether a constant of this group is called Folder or Path makes no difference to its form: each
// value ends in a dot, ready for a module name.
inline constexpr char homeScreenFolder[] = "Screens.ScreenHome.";
inline constexpr char settingsScreenFolder[] = "Screens.ScreenSettings.";
inline constexpr char shopScreenFolder[] = "Screens.ScreenShop.";
inline constexpr char creditsScreenFolder[] = "Screens.ScreenCredits.";
inline constexpr char tutorialScreenPath[] = "Screens.ScreenTutorial.";
inline constexpr char preGameScreenPath[] = "Screens.ScreenPreGame.";
inline constexpr char inventoryScreenPath[] = "Screens.ScreenInventory.";
inline constexpr char characterSelectionScreenPath[] = "Screens.ScreenCharacterSelection.";
inline constexpr char levelSelectionScreenPath[] = "Screens.ScreenLevelSelection.";
inline constexpr char gameScreenPath[] = "Screens.ScreenGame.";
inline constexpr char pauseScreenPath[] = "Screens.ScreenPause.";
inline constexpr char gameOverScreenPath[] = "Screens.ScreenGameOver.";
inline constexpr char achievementsScreenFolder[] = "Screens.ScreenAchievements.";
inline constexpr char storyScreenPath[] = "Screens.ScreenStory.";
inline constexpr char continueScreenFolder[] = "Screens.ScreenContinue.";

// Each module is the matching prefix above followed by the scene's name again:
// "Screens.ScreenHome." and "ScreenHome" give this one. The values are written out in full, so
// renaming a scene means changing its prefix and its module together.
inline constexpr char homeScreenModule[] = "Screens.ScreenHome.ScreenHome";
inline constexpr char settingsScreenModule[] = "Screens.ScreenSettings.ScreenSettings";
inline constexpr char shopScreenModule[] = "Screens.ScreenShop.ScreenShop";
inline constexpr char creditsScreenModule[] = "Screens.ScreenCredits.ScreenCredits";
inline constexpr char tutorialScreenModule[] = "Screens.ScreenTutorial.ScreenTutorial";
inline constexpr char preGameScreenModule[] = "Screens.ScreenPreGame.ScreenPreGame";
inline constexpr char inventoryScreenModule[] = "Screens.ScreenInventory.ScreenInventory";
inline constexpr char characterSelectionScreenModule[] =
    "Screens.ScreenCharacterSelection.ScreenCharacterSelection";
inline constexpr char levelSelectionScreenModule[] = "Screens.ScreenLevelSelection.ScreenLevelSelection";
inline constexpr char gameScreenModule[] = "Screens.ScreenGame.ScreenGame";
inline constexpr char pauseScreenModule[] = "Screens.ScreenPause.ScreenPause";
inline constexpr char gameOverScreenModule[] = "Screens.ScreenGameOver.ScreenGameOver";
inline constexpr char achievementsScreenModule[] = "Screens.ScreenAchievements.ScreenAchievements";
inline constexpr char storyScreenModule[] = "Screens.ScreenStory.ScreenStory";
inline constexpr char continueScreenModule[] = "Screens.ScreenContinue.ScreenContinue";

// Assets. A path stands before the name of a sheet descriptor, a folder before that of a file.

inline constexpr char resourcesPath[] = "assets.";
// The same root as resourcesPath, with a slash in place of the dot. The two forms are not
// interchangeable: one builds dotted descriptor names, the other file paths.
inline constexpr char resourcesFolder[] = "assets/";
// Sounds have the slash form only, while the groups that follow have both.
inline constexpr char soundsResourcesFolder[] = "assets/Sounds/";
inline constexpr char generalResourcesPath[] = "assets.General.";
inline constexpr char generalResourcesFolder[] = "assets/General/";
inline constexpr char homeResourcesPath[] = "assets.ScreenHome.";
inline constexpr char homeResourcesFolder[] = "assets/ScreenHome/";
inline constexpr char shopResourcesPath[] = "assets.ScreenShop.";
inline constexpr char shopResourcesFolder[] = "assets/ScreenShop/";
inline constexpr char creditsResourcesPath[] = "assets.ScreenCredits.";
inline constexpr char creditsResourcesFolder[] = "assets/ScreenCredits/";
inline constexpr char tutorialResourcesPath[] = "assets.ScreenTutorial.";
inline constexpr char tutorialResourcesFolder[] = "assets/ScreenTutorial/";
inline constexpr char preGameResourcesPath[] = "assets.ScreenPreGame.";
inline constexpr char preGameResourcesFolder[] = "assets/ScreenPreGame/";
inline constexpr char gameResourcesPath[] = "assets.ScreenGame.";
inline constexpr char gameResourcesFolder[] = "assets/ScreenGame/";
inline constexpr char gameOverResourcesPath[] = "assets.ScreenGameOver.";
inline constexpr char gameOverResourcesFolder[] = "assets/ScreenGameOver/";
inline constexpr char achievementsResourcesPath[] = "assets.ScreenAchievements.";
inline constexpr char achievementsResourcesFolder[] = "assets/ScreenAchievements/";
inline constexpr char inventoryResourcesPath[] = "assets.ScreenInventory.";
inline constexpr char inventoryResourcesFolder[] = "assets/ScreenInventory/";

// Credits: what the player has in stock or has unlocked.

inline constexpr char kCreditCoins[] = "kCreditCoins";
inline constexpr char kCreditNoAds[] = "kCreditNoAds";
// GameState gives this credit no effect: it is neither in the item table there nor the continue,
// so useCredit ignores it.
inline constexpr char kCreditLives[] = "kCreditLives";
inline constexpr char kCreditPrincipal[] = "kCreditPrincipal";
inline constexpr char kCreditHardMode[] = "kCreditHardMode";
// GameState::useCredit spends one to refill the life. As it is not in the item table, canUseCredit
// answers false for it even when it is in stock, so the stock has to be checked in another way.
inline constexpr char kCreditContinue[] = "kCreditContinue";
// The coffee and the energy drink are power-ups, which add 1 and 3 points to each attribute. While
// either is in use, GameState::canUseCredit refuses both.
inline constexpr char kCreditCoffee[] = "kCreditCoffee";
inline constexpr char kCreditEnergyDrink[] = "kCreditEnergyDrink";
// The bandage and the first aid heal 50% and 100% of the total life, and never lift it above that
// total.
inline constexpr char kCreditBandage[] = "kCreditBandage";
inline constexpr char kCreditFirstAid[] = "kCreditFirstAid";

// Products. Every item is sold once for coins and once through the store.

inline constexpr char kProductRemoveAds[] = "kProductRemoveAds";
// The unlocks and the continue have a single product each, without the Coins or IAP ending of the
// items below.
inline constexpr char kProductUnlockHardMode[] = "kProductUnlockHardMode";
inline constexpr char kProductUnlockPrincipal[] = "kProductUnlockPrincipal";
inline constexpr char kProductContinue[] = "kProductContinue";
// From here to kProductFirstAidIAP the products come in pairs, two for one credit such as
// kCreditCoffee. A product key is no credit key: GameState::useCredit would ignore it.
inline constexpr char kProductCoffeeCoins[] = "kProductCoffeeCoins";
inline constexpr char kProductCoffeeIAP[] = "kProductCoffeeIAP";
inline constexpr char kProductEnergyDrinkCoins[] = "kProductEnergyDrinkCoins";
inline constexpr char kProductEnergyDrinkIAP[] = "kProductEnergyDrinkIAP";
inline constexpr char kProductBandageCoins[] = "kProductBandageCoins";
inline constexpr char kProductBandageIAP[] = "kProductBandageIAP";
inline constexpr char kProductFirstAidCoins[] = "kProductFirstAidCoins";
inline constexpr char kProductFirstAidIAP[] = "kProductFirstAidIAP";
inline constexpr char kProductCoinsPack1[] = "kProductCoinsPack1";
inline constexpr char kProductCoinsPack2[] = "kProductCoinsPack2";
inline constexpr char kProductCoinsPack3[] = "kProductCoinsPack3";

// Notifications on `ZQNotification`, by the name that each carries; Notifications.h gives what they
// hold. Unlike every other key, pause, resume and restart are not named after themselves.

inline constexpr char kPauseNotification[] = "pauseEvent";
// Use the constant on both the posting and the listening side. Its text differs from its name, so
// a literal "kResumeNotification" would match nothing.
inline constexpr char kResumeNotification[] = "resumeEvent";
inline constexpr char kRestartNotification[] = "restartEvent";
// From here on the notifications carry their constants' names again.
inline constexpr char kExitGameNotification[] = "kExitGameNotification";
inline constexpr char kGameOverNotification[] = "kGameOverNotification";
inline constexpr char kContinueNotification[] = "kContinueNotification";
inline constexpr char kWillBuyIAPInGame[] = "kWillBuyIAPInGame";

// What the player chooses. Choices.h keeps both in the settings.

enum class GameMode { kGameModeEasy, kGameModeNormal, kGameModeHard };
using enum GameMode;

// The values index tables: kCharacterNames in Choices.cpp must list the characters in this same
// order. A new character also needs a case in GameLevels.cpp, or its ladder comes out empty.
enum class CharacterId {
    // Has the value 0, which makes it the default when the settings name no character.
    kCharacterNerd,
    kCharacterCheerleader,
    kCharacterFootballer,
    kCharacterTeacher,
    // He closes the ladder of each of the four fighters above. His own has five fights instead of
    // four and ends against himself.
    kCharacterPrincipal,
    // Should the settings name him, currentCharacter returns the Nerd instead, because his ladder
    // has no fights.
    kCharacterJanitor, ///< Only a teaser on the results screen: he does not fight.
};
using enum CharacterId;

// Keys of the settings.

inline constexpr char kCurrentGameMode[] = "kCurrentGameMode";
// Holds the enumerator's name and not its number, so a saved choice survives a reordering of the
// enum, provided the name table is reordered with it.
inline constexpr char kCurrentCharacter[] = "kCurrentCharacter";
inline constexpr char kHighScoresSettingsKey[] = "kHighScoresSettingsKey";
// From here to kCompletedGame the stored text has no leading k and starts in lower case. The text
// is what finds the saved value, so making it match the constant would lose existing settings.
inline constexpr char kFirstPlay[] = "firstPlay";
inline constexpr char kBoughtSomething[] = "boughtSomething";
inline constexpr char kPlayCount[] = "playCount";
// GameState::initGame writes 0 to this and the next three, so these counts start afresh with each
// run. It leaves playCount alone.
inline constexpr char kAttackTutorialCount[] = "attackTutorialCount";
inline constexpr char kDefenseTutorialCount[] = "defenseTutorialCount";
inline constexpr char kCounterTutorialCount[] = "counterTutorialCount";
inline constexpr char kTapTutorialCount[] = "tapTutorialCount";
inline constexpr char kCompletedGame[] = "completedGame";

// High scores: the categories under which they are saved, and their leaderboards.

inline constexpr char kHighScoreCategoryEasy[] = "kHighScoreCategoryEasy";
// Each mode has a category of its own. GameState::saveGame posts the run's total under the
// category that its fight report names, and posts nothing when the report names none.
inline constexpr char kHighScoreCategoryNormal[] = "kHighScoreCategoryNormal";
inline constexpr char kHighScoreCategoryHard[] = "kHighScoreCategoryHard";
// The leaderboard keys are strings of their own beside the categories, in the same order of modes;
// one cannot stand in for the other.
inline constexpr char kLeaderboardHighScoresEasy[] = "kLeaderboardHighScoresEasy";
inline constexpr char kLeaderboardHighScoresNormal[] = "kLeaderboardHighScoresNormal";
inline constexpr char kLeaderboardHighScoresHard[] = "kLeaderboardHighScoresHard";

/// The event of the placeholder achievements. Nothing posts it yet.
inline constexpr char kAchievementEvent[] = "kAchievementEvent";

// Audio titles and their groups.

inline constexpr char kBGMMenu[] = "kBGMMenu";
inline constexpr char kBGMStory[] = "kBGMStory";
inline constexpr char kBGMIntroGame[] = "kBGMIntroGame";
inline constexpr char kBGMLoopGame[] = "kBGMLoopGame";

inline constexpr char kSFXButtonSound1[] = "kSFXButtonSound1";
inline constexpr char kSFXButtonSound2[] = "kSFXButtonSound2";
inline constexpr char kSFXButtonSound3[] = "kSFXButtonSound3";
inline constexpr char kSFXSlide[] = "kSFXSlide";
inline constexpr char kSFXChalk[] = "kSFXChalk";
inline constexpr char kSFXAttackTime[] = "kSFXAttackTime";
inline constexpr char kSFXDefenseTime[] = "kSFXDefenseTime";
inline constexpr char kSFXCounterTime[] = "kSFXCounterTime";
inline constexpr char kSFXGo[] = "kSFXGo";
inline constexpr char kSFXHit[] = "kSFXHit";
inline constexpr char kSFXCriticalHit[] = "kSFXCriticalHit";
inline constexpr char kSFXKO[] = "kSFXKO";
inline constexpr char kSFXContinue[] = "kSFXContinue";

// Five characters have a set of four sounds each: attack, dodge, hit and die. The Janitor, who
// does not fight, has none.
inline constexpr char kSFXNerdAttack[] = "kSFXNerdAttack";
inline constexpr char kSFXNerdDodge[] = "kSFXNerdDodge";
inline constexpr char kSFXNerdHit[] = "kSFXNerdHit";
inline constexpr char kSFXNerdDie[] = "kSFXNerdDie";
inline constexpr char kSFXCheerleaderAttack[] = "kSFXCheerleaderAttack";
inline constexpr char kSFXCheerleaderDodge[] = "kSFXCheerleaderDodge";
inline constexpr char kSFXCheerleaderHit[] = "kSFXCheerleaderHit";
inline constexpr char kSFXCheerleaderDie[] = "kSFXCheerleaderDie";
// This set says Quarterback, and none says Footballer as CharacterId does. A key put together from
// an enumerator's name would therefore miss these four sounds.
inline constexpr char kSFXQuarterbackAttack[] = "kSFXQuarterbackAttack";
inline constexpr char kSFXQuarterbackDodge[] = "kSFXQuarterbackDodge";
inline constexpr char kSFXQuarterbackHit[] = "kSFXQuarterbackHit";
inline constexpr char kSFXQuarterbackDie[] = "kSFXQuarterbackDie";
inline constexpr char kSFXTeacherAttack[] = "kSFXTeacherAttack";
inline constexpr char kSFXTeacherDodge[] = "kSFXTeacherDodge";
inline constexpr char kSFXTeacherHit[] = "kSFXTeacherHit";
inline constexpr char kSFXTeacherDie[] = "kSFXTeacherDie";
inline constexpr char kSFXPrincipalAttack[] = "kSFXPrincipalAttack";
inline constexpr char kSFXPrincipalDodge[] = "kSFXPrincipalDodge";
inline constexpr char kSFXPrincipalHit[] = "kSFXPrincipalHit";
inline constexpr char kSFXPrincipalDie[] = "kSFXPrincipalDie";

// The two groups are keys apart from the titles, and a title's name does not show which group it
// belongs to.
inline constexpr char kGeneralSoundGroup[] = "kGeneralSoundGroup";
inline constexpr char kGameSoundGroup[] = "kGameSoundGroup";

} // namespace kelvane
