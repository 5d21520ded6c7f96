/*
 * Drives the app along its buttons and the back key, and checks which screen or overlay each move
 * ends on. The tests also look at what a move leaves behind: objects, subscriptions, recorded
 * events, the saved settings and the music. Taps followed at once by the back key probe the time
 * during a cross-fade, whereas finishSceneChange lets the fade end before the place is checked.
 */
#include "game/Notifications.h"
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

struct Navigation : testing::Test, test::Player {};

TEST_F(Navigation, BackAndTheBackKeyRetraceEveryWayFromTheTitle)
{
    struct Step {
        const char* button;
        const char* leadsTo;
    };
    const std::vector<std::vector<Step>> ways{
        {{"SHOP", shopScreenModule}},
        {{"btSettings", settingsScreenModule}, {"CREDITS", creditsScreenModule}},
        {{"btPlay", preGameScreenModule},
         {"PLAY", characterSelectionScreenModule},
         {"ITEMS", inventoryScreenModule}},
    };
    app.advance(1s);
    // Taken once the title has settled, and compared after all ways were walked twice, so a screen
    // that leaves an object or a subscription behind shows up as a difference.
    const auto census = app.census();
    const auto subscribers = zq.notification.subscriberCount();

    for (const bool byKey : {false, true}) {
        for (const auto& way : ways) {
            std::vector<std::string> trail;
            for (const auto& [button, leadsTo] : way) {
                // Noted before the tap, so the trail ends with the place to return to first. From
                // the credits it holds the title and then the settings, and is emptied from the
                // back.
                trail.push_back(place());
                if (!app.shows(button))
                    scrollDown();
                choose(button);
                ASSERT_EQ(place(), leadsTo);
            }
            for (; !trail.empty(); trail.pop_back()) {
                byKey ? goBack() : choose("BACK");
                ASSERT_EQ(place(), trail.back());
            }
        }
    }

    app.advance(1s);
    EXPECT_EQ(app.census(), census);
    EXPECT_EQ(zq.notification.subscriberCount(), subscribers);
    for (const char* event : {"ScreenShop", "ScreenSettings", "ScreenCredits"})
        EXPECT_TRUE(recorded(event)) << event;
}

TEST_F(Navigation, TheBackKeyQuitsOnlyFromTheUncoveredTitleAndSavesFirst)
{
    for (const char* button : {"SHOP", "btPlay"}) {
        app.tap(button);
        app.pressBack();
        app.finishSceneChange();
        EXPECT_NE(place(), homeScreenModule) << "the key does nothing during a cross-fade";
        if (place() == preGameScreenModule)
            tapOnCard("NORMAL MODE", "checkbox");
        app.pressBack();
        // The first press starts the way back to the title; the second falls into that cross-fade
        // and must not quit the game.
        app.pressBack();
        app.finishSceneChange();
        ASSERT_FALSE(app.engine().hasExited());
    }

    app.pressBack();
    EXPECT_TRUE(app.engine().hasExited());
    EXPECT_NE(app.files.get("ZQSettingsFile.json").find("kGameModeNormal"), std::string::npos);
}

TEST_F(Navigation, ThePauseOverlayResumesAndExits)
{
    goToCharacters();
    startLadder();
    int resumes = 0;
    const auto counting = zq.notification.register_<ResumeNotification>([&] { ++resumes; });

    choose("pauseButton");
    choose("RESUME");
    app.advance(1s);
    // Sending the app to the background during a fight must bring up the pause overlay without a
    // tap on the button.
    app.suspend();
    app.resume();
    EXPECT_EQ(place(), pauseScreenModule);
    goBack();
    goBack();
    EXPECT_EQ(place(), gameScreenModule);
    // One resume comes from the RESUME button; the two presses of the back key may add only one
    // more between them.
    EXPECT_EQ(resumes, 2);

    choose("pauseButton");
    choose("EXIT");
    EXPECT_EQ(place(), homeScreenModule);
    EXPECT_EQ(copiesPlaying(kBGMMenu), 1);
    EXPECT_EQ(copiesPlaying(kBGMIntroGame) + copiesPlaying(kBGMLoopGame), 0);
}

} // namespace
} // namespace kelvane
