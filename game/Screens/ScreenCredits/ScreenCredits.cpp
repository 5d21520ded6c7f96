/*
 * Lays out a fixed page from the shared parts and two logos of the style's configuration, and
 * closes on BACK.
 */
#include "game/Screens/ScreenCredits/ScreenCredits.h"

namespace kelvane {

ScreenCredits::ScreenCredits(const GameContext& context) : MenuScreen{context}
{
    using enum engine::ReferencePoint;
    zq().audio.loadSoundGroup(kGeneralSoundGroup);

    const auto& logos = style().config().logo;
    const engine::Point middle = screen().center();

    addBackdrop();
    addFrame();
    addHeader("CREDITS");
    insert(style().newImage(logos.at(0)), middle + engine::Point{0, -25});
    // The caption ends 5 left of the middle and the logo starts 5 right of it, whatever their
    // widths.
    insert(anchored(style().newText({.style = 2, .label = "SOUND DESIGN BY:"}), centerRight),
           middle + engine::Point{-5, 90});
    insert(anchored(style().newImage(logos.at(1)), centerLeft), middle + engine::Point{5, 90});
    addBackButton();
}

void ScreenCredits::backButtonEvent()
{
    close();
    playClick();
}

} // namespace kelvane
