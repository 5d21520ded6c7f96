/*
 * Records every step in the life of a scene or overlay and compares the exact order. The fixture
 * defines four scenes and enters A before a test begins; the tests then ask for changes, let time
 * pass, and take the log. Fades last 400ms, so stopping just short of that separates the steps at
 * the start of a change from those at its end.
 */
#include "engine/core/Error.h"
#include "tests/engine/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;

class NotingScene : public Scene {
public:
    // Creation and destruction are noted as well, so the log shows how long a scene lives beyond
    // its last callback.
    NotingScene(std::string name, std::vector<std::string>& log) : name_{std::move(name)}, log_{log}
    {
        note("create");
    }
    ~NotingScene() override { note("destroy"); }

    void willEnter() override { note("willEnter"); }
    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void didExit() override { note("didExit"); }
    void overlayBegan(std::string_view name) override { note("began " + std::string{name}); }
    void overlayEnded(std::string_view name) override { note("ended " + std::string{name}); }

private:
    void note(const std::string& step) { log_.push_back(name_ + " " + step); }

    std::string name_;
    // The scene writes here even from its destructor, so the log must outlive it. The fixture
    // declares the log before the harness and therefore destroys it later.
    std::vector<std::string>& log_;
};

class SceneChanges : public EngineTest {
protected:
    SceneChanges()
    {
        Point position{60, 30};
        for (const char* name : {"A", "B", "X", "Y"}) {
            // The position is captured by value, because the loop moves it on by 50 for each name
            // to keep the buttons of different scenes apart.
            scenes.define(name, [this, name, position](const std::any&) {
                auto scene = std::make_unique<NotingScene>(name, log);
                addButton(*scene, name, position);
                return scene;
            });
            position.y += 50;
        }
        scenes.gotoScene("A");
        engine.start();
        // Drops the steps of entering A, so that a test sees just what it causes itself.
        log.clear();
    }

    std::vector<std::string> logAfter(Milliseconds time)
    {
        app.advance(time);
        return takeLog();
    }

    Scenes& scenes = engine.scenes;
    const SceneOptions fade{Effect::crossFade, 400ms};
};

TEST_F(SceneChanges, ACrossFadeSwallowsTouchesAndALaterChangeWaitsForIt)
{
    scenes.gotoScene("B", fade);
    EXPECT_THAT(logAfter(100ms), ElementsAre("A exit", "B create", "B willEnter"));
    // A quarter of the 400ms has passed, so the new scene is a quarter opaque.
    EXPECT_NEAR(scenes.scene()->alpha(), 0.25, 1e-6);
    app.tap("A");
    app.tap("B");
    // A time without an effect causes no delay: once the fade is over, the whole change to X
    // happens within the same millisecond. The scenes left behind are destroyed after X has
    // entered.
    scenes.gotoScene("X", {.time = 400ms});
    EXPECT_THAT(logAfter(299ms), IsEmpty());
    EXPECT_THAT(logAfter(1ms), ElementsAre("A didExit", "B enter", "B exit", "X create", "X willEnter",
                                           "B didExit", "X enter", "A destroy", "B destroy"));
    app.tap("X");
    EXPECT_THAT(log, ElementsAre("X"));
}

TEST_F(SceneChanges, AnOverlayIsModalEvenToAFingerThatWasDownAlready)
{
    const Point buttonBelow = app.find("A")->contentBounds().center();
    app.press(buttonBelow);
    scenes.showOverlay("X");
    EXPECT_THAT(logAfter(0ms), ElementsAre("X create", "A began X", "X willEnter", "X enter"));
    // The finger went down on A's button before the overlay came, yet its release must not fire
    // that button.
    app.release(buttonBelow);
    app.tap("A");
    app.tap("X");
    EXPECT_THAT(takeLog(), ElementsAre("X"));

    scenes.hideOverlay(fade);
    // A second request while the overlay is already fading out neither shortens the fade nor
    // repeats a step. A further one with no overlay shown does nothing.
    scenes.hideOverlay();
    EXPECT_THAT(logAfter(399ms), ElementsAre("X exit"));
    EXPECT_THAT(logAfter(1ms), ElementsAre("X didExit", "A ended X", "X destroy"));
    scenes.hideOverlay();
    app.tap("A");
    EXPECT_THAT(log, ElementsAre("A"));
}

TEST_F(SceneChanges, AnOverlayIsFinishedWithBeforeWhatComesNext)
{
    scenes.showOverlay("X");
    scenes.hideOverlay(fade);
    logAfter(100ms);
    // Showing Y cuts the fade of X short: X ends at once instead of using up its remaining 300ms,
    // and it has left before Y is created.
    scenes.showOverlay("Y", fade);
    EXPECT_THAT(logAfter(100ms),
                ElementsAre("X didExit", "A ended X", "Y create", "A began Y", "Y willEnter", "X destroy"));

    // Y is still fading in here. It has to enter, exit and be reported as ended to A before A
    // itself exits.
    scenes.gotoScene("B");
    EXPECT_THAT(logAfter(1s), ElementsAre("Y enter", "Y exit", "Y didExit", "A ended Y", "A exit", "B create",
                                          "B willEnter", "A didExit", "B enter", "Y destroy", "A destroy"));
}

TEST_F(SceneChanges, AnUnknownSceneIsAnError)
{
    // The error comes from the call itself, before any time passes, and names the scene.
    EXPECT_THAT([&] { scenes.gotoScene("Nowhere"); }, ThrowsMessage<Error>(HasSubstr("Nowhere")));
}

} // namespace
} // namespace test
