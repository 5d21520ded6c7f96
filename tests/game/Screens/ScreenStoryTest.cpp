/*
 * Plays stories on the story screen and checks their fit, poses, timing and endings. The fixture's
 * play shows a story with a callback that counts endings, and posesOf taps through one and sums it
 * up as a string of letters. One test takes its stories from StoryConfiguration for each
 * character, the other mostly makes its own.
 */
#include "game/Screens/ScreenStory/ScreenStory.h"
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvane {
namespace {

/// On the smallest screen, where the lettering is largest beside the box.
struct Stories : testing::Test, test::Player {
    Stories() : Player{{.screen = {480, 320}}} {}

    void play(Story story)
    {
        scenes.gotoScene(storyScreenModule, {.params = StoryParams{std::move(story), [this] { ++endings; }}});
        app.finishSceneChange();
    }

    /// Taps through a story and notes its poses: Idle, Attack or Miss.
    std::string posesOf(const Story& story)
    {
        std::string poses;
        play(story);
        for (const auto& line : story.characterLines) {
            const auto& text = dynamic_cast<engine::Text&>(*app.find(line.label));
            EXPECT_FALSE(text.overflows()) << line.label;
            // A label with one line break must show exactly 2 lines; a third would mean that the
            // text had wrapped by itself.
            EXPECT_EQ(std::ssize(text.lines()), std::ranges::count(line.label, '\n') + 1) << line.label;
            // Read before the tap, which moves on to the next line. Two idle lines and one that is
            // neither idle nor attack give "IIM".
            const auto pose = app.find<Character>()->state();
            poses += pose == kCharacterStateIdle ? 'I' : pose == kCharacterStateAttack ? 'A' : 'M';
            app.tap("btSkip");
        }
        return poses;
    }

    int endings = 0;
};

TEST_F(Stories, EveryLadderOpensAndClosesWithLinesThatFitTheBox)
{
    struct Case {
        CharacterId character;
        int lastLevel;
        const char* opening;
        const char* closing;
    };
    for (const auto& [character, lastLevel, opening, closing] : {Case{kCharacterNerd, 4, "IA", "IIM"},
                                                                 {kCharacterCheerleader, 4, "IA", "IM"},
                                                                 {kCharacterFootballer, 4, "IIA", "II"},
                                                                 {kCharacterTeacher, 4, "IA", "IIM"},
                                                                 {kCharacterPrincipal, 5, "IIA", "IA"}}) {
        SCOPED_TRACE(nameOf(character));
        startRun({.character = character});
        EXPECT_FALSE(StoryConfiguration::getEndStory(program.context));
        EXPECT_EQ(posesOf(StoryConfiguration::getStartStory(program.context).value()), opening);
        // Moves the same run to its last level, where the opening story must be gone and the
        // closing one available.
        run.levels().setLevel(lastLevel);
        EXPECT_FALSE(StoryConfiguration::getStartStory(program.context));
        EXPECT_EQ(posesOf(StoryConfiguration::getEndStory(program.context).value()), closing);
    }
    // Five characters with two stories each make 10 endings.
    EXPECT_EQ(endings, 10);
}

TEST_F(Stories, ALineLastsFiveSecondsOrUntilATapAndTheEndComesOnce)
{
    play({.characterLines = {
              {"One", kCharacterStateIdle}, {"Two", kCharacterStateIdle}, {"Three", kCharacterStateIdle}}});
    EXPECT_EQ(copiesPlaying(kBGMStory), 1);
    EXPECT_EQ(copiesPlaying(kBGMMenu), 0);
    // Back must not skip the line: "One" still shows 4 s later.
    app.pressBack();
    app.advance(4s);
    EXPECT_TRUE(app.shows("One"));

    app.tap("NEXT");
    // The tap starts a new five seconds, so "Two" still shows after 4999 ms and has given way to
    // "Three" at 5001 ms.
    app.advance(4999ms);
    EXPECT_TRUE(app.shows("Two"));
    app.advance(2ms);
    EXPECT_TRUE(app.shows("Three"));
    EXPECT_EQ(endings, 0);

    app.tap("GO!");
    // Neither a second tap nor ten more seconds may call the callback again.
    app.tap("GO!");
    app.advance(10s);
    EXPECT_EQ(endings, 1);

    play({});
    EXPECT_EQ(endings, 2) << "a story without lines ends at once";

    scenes.gotoScene(storyScreenModule);
    EXPECT_NO_THROW(app.finishSceneChange()) << "the callback may be absent";
}

} // namespace
} // namespace kelvane
