#include "game/Notifications.h"
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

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
    const auto census = app.census();
    const auto subscribers = zq.notification.subscriberCount();

    for (const bool byKey : {false, true}) {
        for (const auto& way : ways) {
            std::vector<std::string> trail;
            for (const auto& [button, leadsTo] : way) {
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
    app.suspend();
    app.resume();
    EXPECT_EQ(place(), pauseScreenModule);
    goBack();
    goBack();
    EXPECT_EQ(place(), gameScreenModule);
    EXPECT_EQ(resumes, 2);

    choose("pauseButton");
    choose("EXIT");
    EXPECT_EQ(place(), homeScreenModule);
    EXPECT_EQ(copiesPlaying(kBGMMenu), 1);
    EXPECT_EQ(copiesPlaying(kBGMIntroGame) + copiesPlaying(kBGMLoopGame), 0);
}

/// A player without patience or aim. Claiming the back key twice would throw.
struct Monkey : testing::TestWithParam<unsigned>, test::Player {
    void act()
    {
        const auto buttons = app.all<engine::Button>();
        const auto anyButton = [&] {
            return buttons.empty() ? zq.screen.center()
                                   : buttons[draw(buttons.size())]->contentBounds().center();
        };
        switch (draw(10)) {
        case 0:
            if (!isOnTitle())
                app.pressBack();
            break;
        case 1:
            app.suspend();
            app.resume();
            break;
        case 2: {
            const auto first = anyButton();
            const auto second = anyButton();
            app.press(first, 1);
            app.press(second, 2);
            app.release(first, 1);
            app.release(second, 2);
            break;
        }
        case 3:
            app.drag({240, 200}, {draw(2) ? 140.0 : 340.0, 60}, 50ms);
            break;
        case 4:
            bot.style = draw(3) ? test::FightBot::kPerfect : test::FightBot::kHopeless;
            if (place() == gameScreenModule)
                (void)bot.playUntil([this] { return place() != gameScreenModule; }, 2min);
            break;
        default:
            app.tap(anyButton());
        }
        constexpr std::array kPauses{0ms, 0ms, 20ms, 200ms, 450ms, 600ms};
        app.advance(kPauses[draw(kPauses.size())]);
    }

    /// One step towards the title, by whatever the screen offers.
    void retreat()
    {
        app.advance(1s);
        if (app.alertTitle() == "Are you sure?")
            app.answerAlert("Confirm");
        else if (!app.alertTitle().empty())
            app.pressBack();
        else if (place() == gameScreenModule)
            app.tap("pauseButton");
        else if (place() == pauseScreenModule)
            app.tap("EXIT");
        else if (place() == storyScreenModule)
            app.tap("btSkip");
        else if (!isOnTitle())
            app.pressBack();
        app.finishSceneChange();
    }

    bool isOnTitle()
    {
        return place() == homeScreenModule && !scenes.isChanging() && app.alertTitle().empty();
    }
    std::size_t draw(std::size_t count) { return random() % count; }

    std::mt19937 random{GetParam()};
};

TEST_P(Monkey, NeverJamsTheGame)
{
    zq.credits.setCredits(kCreditCoins, 3000);
    if (GetParam() % 2 == 0)
        goToCharacters();
    for (int round = 0; round < 5; ++round) {
        for (int step = 0; step < 100; ++step) {
            act();
            // That page is no scene, and has its own tests.
            zq.moreGames.close();
            ASSERT_FALSE(app.engine().hasExited());
            ASSERT_LE(copiesPlaying(kBGMMenu) + copiesPlaying(kBGMStory), 1);
        }
        for (int step = 0; step < 30; ++step)
            retreat();
        ASSERT_TRUE(isOnTitle()) << "stuck in " << place();
        goToCharacters();
        ASSERT_EQ(place(), characterSelectionScreenModule);
        if (round % 2 == 0)
            startLadder();
    }
    EXPECT_GE(credits(kCreditCoins), 0);
    EXPECT_GE(credits(kCreditContinue), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1U, 5U));

} // namespace
} // namespace kelvane
