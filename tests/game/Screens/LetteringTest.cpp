/*
 * Walks one player through the menus, the story, a fight and its end, and checks at each stop that
 * the texts on show are legible. The fixture is also the Player that drives the app, so the test
 * reads as a tour: choose a button, then inspect. The order matters, since a choice starts from
 * the screen the last one left.
 */
#include "tests/game/support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvane {
namespace {

/// How high a capital of each of the game's fonts stands, by its size.
double capitalShare(const std::string& font)
{
    return font == "edo" ? 0.58 : font == "hvd" ? 0.66 : 0.69;
}

/// On the smallest screen the game serves, with one pixel to the unit.
struct Lettering : testing::Test, test::Player {
    Lettering() : Player{{.screen = {480, 320}}} {}

    /// Every text on show can be read, and keeps to its box and to its own line breaks.
    void expectReadable(std::string_view where)
    {
        SCOPED_TRACE(where);
        for (const auto* text : app.all<engine::Text>()) {
            const auto local = text->localBounds();
            if (text->text().empty() || !local || local->height() <= 0)
                continue;
            // Shown height over local height gives the scale the text is drawn at. At scale 1 and
            // density 1 an "hvd" font of size 14 stands 14 * 0.66 = 9.24 pixels and passes, while
            // size 13 gives 8.58 and fails.
            const double shownAt = text->contentBounds().height() / local->height();
            const auto& font = text->font();
            const double pixels =
                font.size * shownAt * capitalShare(font.name) * app.engine().screen.density();
            EXPECT_GE(pixels, 9) << text->text();
            EXPECT_FALSE(text->overflows()) << text->text();
            // A text with one line break must have two lines; a third would mean that it was
            // wrapped to fit its box.
            EXPECT_EQ(std::ssize(text->lines()), std::ranges::count(text->text(), '\n') + 1) << text->text();
        }
    }

    void expectEveryCardReadable(std::string_view where)
    {
        // browseTo runs while the label is put together, so the card has been brought up before
        // the texts are checked.
        for (const auto& child : carousel().list().children())
            if (const auto* card = dynamic_cast<const Card*>(child.get()))
                expectReadable(std::string{where} + ", " +
                               browseTo(card->item().titleLabel).item().titleLabel);
    }
};

TEST_F(Lettering, EveryTextOfTheMenusAndTheFightCanBeReadOnTheSmallestScreen)
{
    app.advance(1s);
    expectReadable("title");
    choose("btSettings");
    expectReadable("options");
    choose("CREDITS");
    expectReadable("credits");
    goBack();
    goBack();
    choose("SHOP");
    expectEveryCardReadable("shop");
    goBack();
    choose("btPlay");
    expectEveryCardReadable("modes");
    choose("PLAY");
    expectEveryCardReadable("characters");
    choose("ITEMS");
    expectEveryCardReadable("items");
    goBack();

    choose("PLAY");
    // A fourth story line fails the test, so a story that never gives way cannot loop forever.
    for (int line = 0; place() == storyScreenModule; ++line) {
        ASSERT_LT(line, 3);
        expectReadable("story");
        choose("btSkip");
    }
    app.advance(3s);
    expectReadable("fight");
    choose("pauseButton");
    expectReadable("pause");
    choose("RESUME");
    app.advance(1s);
    getKnockedOut();
    expectReadable("continue");
    app.advance(6s);
    ASSERT_EQ(place(), gameOverScreenModule);
    expectReadable("results");
}

} // namespace
} // namespace kelvane
