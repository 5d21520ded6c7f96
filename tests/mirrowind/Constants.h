/*
 * Names the home screen, sound folder, credits, products, character and achievement of a project,
 * as inline constants that all including files share.
 */
#pragma once

/// What the starter template expects of a project.
namespace starter {

inline constexpr char homeScreenModule[] = "Screens.ScreenHome";
inline constexpr char soundsResourcesFolder[] = "assets/Sounds/";

// Each credit's text equals its identifier, so renaming one means changing both.
inline constexpr char kCreditNoAds[] = "kCreditNoAds";
inline constexpr char kCreditCoins[] = "kCreditCoins";
inline constexpr char kCreditExtraLife[] = "kCreditExtraLife";
inline constexpr char kCreditSprig[] = "kCreditSprig";
inline constexpr char kCreditGlimBat[] = "kCreditGlimBat";
inline constexpr char kCreditGlimBuoy[] = "kCreditGlimBuoy";

inline constexpr char kProductRemoveAds[] = "kProductRemoveAds";
inline constexpr char CharacterNameGlim[] = "Glim";
inline constexpr char kCollectCookieAchievement1[] = "kCollectCookieAchievement1";

} // namespace starter
