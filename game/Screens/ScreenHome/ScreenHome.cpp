/*
 * Lays out the title screen around the centre and the lower corners, and sends each button to its
 * destination. Settings and play change the scene, the shop opens as an overlay on top of this
 * one, and the other two call outside services. Entering and leaving add the menu music and log
 * lines to what the base screen does.
 */
#include "game/Screens/ScreenHome/ScreenHome.h"

namespace kelvane {

ScreenHome::ScreenHome(const GameContext& context) : MenuScreen{context}
{
    // Both groups are loaded here, before enter starts the menu music.
    zq().audio.loadSoundGroup(kGeneralSoundGroup);
    zq().audio.loadSoundGroup(kGameSoundGroup);

    const engine::Point center = screen().center();
    // The two corner buttons share this height, and their 46 from the bottom matches their 46 from
    // the sides.
    const double cornerY = screen().screenBottom - 46;

    addBackground();
    addFrame();
    insert(style().newImage(style().config().gameTitle), center + engine::Point{0, -58});
    addButton({.id = "btPlay",
               .style = 15,
               .onRelease = [this] { playButtonEvent(); },
               .position = {center.x, center.y + 83}});
    addButton({.id = "btShop",
               .style = 16,
               .label = "SHOP",
               .onRelease = [this] { shopButtonEvent(); },
               .position = {center.x + 104, center.y + 87}});
    addButton({.id = "btMoreGames",
               .style = 17,
               .onRelease = [this] { moreGamesButtonEvent(); },
               .position = {center.x - 104, center.y + 87}});
    addButton({.id = "btSettings",
               .style = 14,
               .onRelease = [this] { settingsButtonEvent(); },
               .position = {screen().screenLeft + 46, cornerY}});
    addButton({.id = "btFacebook",
               .style = 12,
               .onRelease = [this] { facebookButtonEvent(); },
               .position = {screen().screenRight - 46, cornerY}});
}

void ScreenHome::enter()
{
    zq().audio.playSound(kBGMMenu);
    // This only writes to the log. The listener itself is added in claimBackKey.
    zq().engine.system.print("Adding home key listeners");
    MenuScreen::enter();
}

void ScreenHome::exit()
{
    zq().engine.system.print("Removing home key listeners");
    MenuScreen::exit();
}

void ScreenHome::claimBackKey()
{
    // Pairs with releaseBackKey. A listener left behind would keep the title screen's back key
    // behaviour alive on other screens.
    zq().backKeyListeners.addHomeBackKeyListener();
}

void ScreenHome::releaseBackKey()
{
    zq().backKeyListeners.removeHomeBackKeyListener();
}

void ScreenHome::playButtonEvent()
{
    // Play, shop and more games name their own click sound, while settings and Facebook use the
    // default of playClick.
    playClick(kSFXButtonSound3);
    scenes().gotoScene(preGameScreenModule, crossFade(400ms));
}

void ScreenHome::shopButtonEvent()
{
    playClick(kSFXButtonSound3);
    zq().analytics.recordEvent("ScreenShop");
    scenes().showOverlay(shopScreenModule, crossFade(400ms));
}

void ScreenHome::moreGamesButtonEvent()
{
    playClick(kSFXButtonSound3);
    zq().analytics.recordEvent("moreGames");
    zq().moreGames.open();
}

void ScreenHome::settingsButtonEvent()
{
    playClick();
    zq().analytics.recordEvent("ScreenSettings");
    scenes().gotoScene(settingsScreenModule, crossFade(400ms));
}

void ScreenHome::facebookButtonEvent()
{
    playClick();
    zq().analytics.recordEvent("facebook");
    zq().fb.postToWall(zq().config.configZQFB.shareInfo);
}

} // namespace kelvane
