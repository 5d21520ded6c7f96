/*
 * Follows popups from opening to cleaning and closing, with one open at a time. A module
 * registered with define builds a view from the parameters given to openPopUp, and the view's
 * clean runs before it leaves the display. Tests compare app.census() before and after to find
 * leftovers, and a touch listener behind everything shows whether the veil still blocks taps.
 */
#include "zqlibrary/extras/ZQPopUp.h"

#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct Note : ZQPopUp::View {
    std::function<void()> onClean;

    void clean() override { onClean(); }
};

struct ZQPopUpTest : testing::Test, test::StyleFixture {
    ZQPopUp popUp{engine.foreground, screen, engine.system};
    std::vector<std::string> log;
    // An empty lambda and not an empty std::function, because calling the latter would throw
    // std::bad_function_call.
    std::function<void()> afterClean = [] {};

    ZQPopUpTest() : StyleFixture{{.harness = {.screen = {1200, 640}}}}
    {
        show(std::make_unique<engine::Rect>(screen.bounds(), engine::kBlack))
            .events()
            .listen<engine::TouchEvent>([this](const engine::TouchEvent& touch) {
                if (touch.isOver())
                    log.emplace_back("touched behind");
            });

        popUp.define("Note", [this](const std::any& parameters) {
            // std::any gives back just the exact type it holds, so parameters must be passed as a
            // string literal or const char*; a std::string would throw std::bad_any_cast.
            const std::string words = std::any_cast<const char*>(parameters);
            auto note = std::make_unique<Note>();
            note->insert(style.newText({.label = words}), screen.center());
            note->add<engine::Button>(engine::Button::Options{
                .id = "close", .callbacks = {.onRelease = [this](const auto&) { popUp.closePopUp(); }}});
            note->onClean = [this, words] {
                // Looking for the words on display proves that clean runs while the view is still
                // there; otherwise the entry ends in too late.
                log.push_back("clean " + words + (app.shows(words) ? "" : " too late"));
                afterClean();
            };
            return note;
        });
    }

    void tapTheMargin() { app.tap({screen.screenRight - 1, screen.screenBottom - 1}); }
};

TEST_F(ZQPopUpTest, OnlyTheViewCanBeTouchedUntilItCloses)
{
    const auto before = app.census();
    popUp.openPopUp("Note", "Hello");
    EXPECT_TRUE(app.shows("Hello"));
    tapTheMargin();
    app.tap("close");
    tapTheMargin();

    // Two taps went to the margin but one was logged, so the first was stopped by the veil.
    EXPECT_THAT(log, ElementsAre("clean Hello", "touched behind"));
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQPopUpTest, OpeningASecondClosesTheFirst)
{
    const auto before = app.census();
    popUp.openPopUp("Note", "First");
    popUp.openPopUp("Note", "Second");
    EXPECT_THAT(app.texts(), ElementsAre("Second"));

    // The callback runs once the view and veil are gone, as the census shows. The next call has
    // nothing to close and still runs its callback.
    popUp.closePopUp([&] { log.emplace_back(app.census() == before ? "closed" : "still open"); });
    popUp.closePopUp([&] { log.emplace_back("none open"); });
    EXPECT_THAT(log, ElementsAre("clean First", "clean Second", "closed", "none open"));
}

TEST_F(ZQPopUpTest, AModuleThatFailsLeavesNoVeil)
{
    const auto before = app.census();
    popUp.define("Empty", [](const std::any&) { return nullptr; });
    popUp.define("Shy", [this](const std::any&) {
        // Closing from inside the module comes before its view exists, so the view returned
        // afterwards must not be shown.
        popUp.closePopUp();
        return std::make_unique<ZQPopUp::View>();
    });

    popUp.openPopUp("Empty");
    EXPECT_EQ(app.census(), before);
    popUp.openPopUp("Shy");
    EXPECT_THROW(popUp.openPopUp("Unknown"), engine::Error);

    EXPECT_EQ(app.census(), before);
    EXPECT_THAT(app.system.console, testing::Contains("Module Empty must return a table object"));
}

TEST_F(ZQPopUpTest, AViewMayOpenTheNextOneAsItCloses)
{
    const auto before = app.census();
    afterClean = [this] {
        // The guard lets just the first clean open a popup; without it, closing Next would open
        // yet another.
        if (log.size() == 1)
            popUp.openPopUp("Note", "Next");
    };
    popUp.openPopUp("Note", "First");
    // This call closes First, whose clean opens Next. The newer request wins, so Overtaken is
    // dropped.
    popUp.openPopUp("Note", "Overtaken");
    EXPECT_THAT(app.texts(), ElementsAre("Next"));

    popUp.closePopUp();
    EXPECT_EQ(app.census(), before);
}

TEST_F(ZQPopUpTest, AViewThatSomeoneElseRemovedIsNotCleaned)
{
    popUp.openPopUp("Note", "Gone");
    app.find<Note>()->removeSelf();
    app.advance();
    // The view is already gone, so nothing logs a clean, and the tap that follows must get through
    // because the veil has gone too.
    popUp.closePopUp();
    tapTheMargin();
    EXPECT_THAT(log, ElementsAre("touched behind"));
}

} // namespace
} // namespace zq
