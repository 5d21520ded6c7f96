/*
 * Assembles the common look of a life bar, so that a caller supplies only the present life and the
 * maximum.
 */
#include "game/Screens/ScreenGame/LifeBar.h"

#include "game/Sheets.h"

namespace kelvane {

std::unique_ptr<ZQLoadingBar> newLifeBar(ZQ& zq, double life, double maxLife)
{
    constexpr engine::Size kFill{165, 25};
    // The first fill lies beneath the second. After a loss the yellow at speed 1 draws back ahead
    // of the red at 0.4, which leaves a red strip between them for a while.
    return std::make_unique<ZQLoadingBar>(
        zq.engine, zq.style, zq.transitionImproved,
        ZQLoadingBar::Options{.initialValue = life,
                              .maxValue = maxLife,
                              .fillInsetLeft = -29,
                              .fillInsetRight = -5,
                              .backgroundImage = kHudSheet.frame("bg_life_bar"),
                              .fillImages = {{.image = coloredRect(kFill, {255, 0, 0}), .speed = 0.4},
                                             {.image = coloredRect(kFill, {255, 255, 0}), .speed = 1}},
                              .mask = fightFile("mask_life_bar.png"),
                              .speed = 0.05});
}

} // namespace kelvane
