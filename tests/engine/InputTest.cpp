/*
 * Plays touches, keys and time into the engine and checks who hears them and in what order.
 * Objects write their names to the fixture's log, and a listener on the bus adds "bus" when a
 * touch gets that far, so one list shows both the route and where it ended. Tests take or clear
 * the log between steps, as it would otherwise still hold the entries of earlier ones.
 */
#include "engine/widgets/ScrollView.h"
#include "tests/engine/EngineTest.h"

#include <algorithm>
#include <vector>

namespace test {
namespace {

using namespace engine;
using namespace testing;

class Input : public EngineTest {
protected:
    Input()
    {
        engine.bus.listen<TouchEvent>([this](const TouchEvent&) { log.emplace_back("bus"); });
    }

    /// Makes an object note its name at every touch event.
    template <typename T>
    T& named(const std::string& name, T& object)
    {
        // The name is captured by value, because the listener outlives the call that passed it in.
        object.events().template listen<TouchEvent>([this, name](const TouchEvent& touch) {
            log.push_back(touch.phase == TouchEvent::Phase::cancelled ? name + " cancelled" : name);
        });
        return object;
    }
    Rect& addSquare(Group& parent, const std::string& name)
    {
        return named(name, parent.add<Rect>(Bounds{0, 0, 100, 100}, kWhite));
    }
    // The listener refers to the object that holds it, so the reference is good for as long as the
    // listener exists.
    static void captureOnBegin(DisplayObject& object)
    {
        object.events().listen<TouchEvent>([&object](const TouchEvent& touch) {
            if (touch.phase == TouchEvent::Phase::began)
                object.captureTouch(touch.id);
        });
    }
    // Returns what the press alone was heard by. The release is still sent, so that no finger
    // stays down for the next call, and its entries are thrown away.
    std::vector<std::string> heardAt(Point position)
    {
        app.press(position);
        auto heard = takeLog();
        app.release(position);
        log.clear();
        return heard;
    }
};

TEST_F(Input, ATouchGoesUpThenDownAndLastToTheBusUntilItIsConsumed)
{
    addSquare(layer, "floor");
    auto& group = named("group", layer.add<Group>());
    auto& lower = addSquare(group, "lower");
    addSquare(group, "upper");
    // The topmost object hears the touch first, then its parent, then what lies beneath. The group
    // is named once although two of its children are hit.
    EXPECT_THAT(heardAt({50, 50}), ElementsAre("upper", "group", "lower", "floor", "bus"));
    EXPECT_THAT(heardAt({150, 50}), ElementsAre("bus"));

    lower.consumeTouches();
    // The consuming object still hears the touch itself. What comes after it, the floor and the
    // bus, does not.
    EXPECT_THAT(heardAt({50, 50}), ElementsAre("upper", "group", "lower"));
}

TEST_F(Input, WhatIsHiddenOrMaskedAwayIsNotTouched)
{
    auto& group = layer.add<Group>();
    auto& square = addSquare(group, "square");
    square.setVisible(false);
    EXPECT_THAT(heardAt({50, 50}), ElementsAre("bus"));
    // Being hit testable overrides being hidden, so an invisible object can serve as a touch area.
    square.setHitTestable(true);
    EXPECT_THAT(heardAt({50, 50}), ElementsAre("square", "bus"));

    // The mask is 60 by 10 around (50, 50). Turned by 90 degrees it covers x 45 to 55 and y 20 to
    // 80, so (50, 75) is inside and (75, 50) is not; without the turn it would be the other way
    // round.
    group.setMask(Mask{{60, 10}});
    group.setMaskX(50);
    group.setMaskY(50);
    group.setMaskRotation(90);
    EXPECT_THAT(heardAt({50, 75}), ElementsAre("square", "bus"));
    EXPECT_THAT(heardAt({75, 50}), ElementsAre("bus"));
}

TEST_F(Input, TheLatestCaptureHoldsOneFingerUntilItsHolderIsRemoved)
{
    auto& lower = addSquare(layer, "lower");
    auto& upper = addSquare(layer, "upper");
    captureOnBegin(lower);
    captureOnBegin(upper);
    app.press({50, 50}, 1);
    // Both capture during the same press. The lower square hears it second, so its capture
    // replaces that of the upper one.
    EXPECT_THAT(takeLog(), ElementsAre("upper", "lower", "bus"));

    // The upper square no longer holds the finger, so its release changes nothing. The move then
    // reaches the lower square alone, far outside its bounds, and the single "bus" comes from the
    // second finger, which is not captured.
    upper.releaseTouch(1);
    app.move({300, 300}, 1);
    app.press({300, 300}, 2);
    EXPECT_THAT(takeLog(), ElementsAre("lower", "bus"));

    // Once the holder is gone the finger is routed by position again. The upper square's earlier
    // capture does not come back, or "bus" would be missing.
    lower.removeSelf();
    app.move({50, 50}, 1);
    EXPECT_THAT(takeLog(), ElementsAre("upper", "bus"));
}

TEST_F(Input, SuspendingCancelsATouchAndDropsItsRest)
{
    captureOnBegin(addSquare(layer, "square"));
    app.press({50, 50});
    log.clear();
    app.suspend();
    // A tap during the suspension is dropped, and so is the release after it, because its touch
    // has already been cancelled.
    app.tap(Point{50, 50});
    app.resume();
    app.release({50, 50});
    EXPECT_THAT(log, ElementsAre("square cancelled"));
}

TEST_F(Input, AButtonFiresOnlyOnAReleaseInsideItByTheFingerThatPressedIt)
{
    const Point inside{200, 200};
    const Point outside{300, 200};
    auto& button = addButton(layer, "fired", inside);

    app.press(inside);
    app.move(outside);
    EXPECT_FALSE(button.isPressed());
    app.move(inside);
    EXPECT_TRUE(button.isPressed());
    // A second finger pressing and releasing inside the button must not fire it while the first
    // one holds it.
    app.press(inside, 2);
    app.release(inside, 2);
    EXPECT_THAT(log, IsEmpty());
    app.release(inside);
    EXPECT_THAT(takeLog(), ElementsAre("fired"));

    // Four ways to end without firing: leaving before the release, pressing outside, a cancelled
    // touch, and a button hidden while it is held. The drag that starts outside does reach the
    // bus, so the log is searched for "fired" and not expected to be empty.
    app.drag(inside, outside);
    app.drag(outside, inside);
    app.press(inside);
    app.cancelTouch();
    app.press(inside);
    button.setVisible(false);
    app.release(inside);
    EXPECT_THAT(log, Not(Contains("fired")));
    EXPECT_FALSE(button.isPressed());
}

// The frame shows 200 by 200 units of a content 400 high, so positions run from 0 to 200. The
// view's origin (100, 50) puts the first button, at (100, 150) in the content, under the finger at
// (200, 200).
TEST_F(Input, AScrollViewTakesADragFromItsButtonAndGlidesToItsEnd)
{
    auto& view = layer.add<ScrollView>(
        engine.bus, ScrollView::Options{.frame = {100, 50, 300, 250}, .scrollSize = Size{200, 400}});
    auto& first = addButton(view.content(), "first", {100, 150});
    addButton(view.content(), "last", {100, 370});
    std::vector<Point> reported;
    view.setOnScroll([&] { reported.push_back(view.scrollPosition()); });
    const Census atRest = app.census();
    EXPECT_FALSE(app.shows("last"));

    // Thirty units sideways and five up do not start a scroll, so the touch remains the button's
    // and its release fires it.
    app.drag({200, 200}, {230, 195});
    EXPECT_THAT(takeLog(), ElementsAre("first")) << "it does not scroll sideways";
    EXPECT_THAT(reported, IsEmpty());

    app.drag({200, 200}, {200, 100}, 100ms);
    EXPECT_FALSE(first.isPressed());
    // The position may trail the finger's 100 units, since some of the way can go by before the
    // drag counts as a scroll.
    EXPECT_THAT(view.scrollPosition().y, AllOf(Gt(50), Le(100)));
    app.advance(3s);
    EXPECT_EQ(view.scrollPosition(), (Point{0, 200}));
    // The glide must leave nothing running once it has come to rest.
    EXPECT_EQ(app.census(), atRest);
    ASSERT_THAT(reported, Not(IsEmpty()));
    EXPECT_EQ(reported.back(), view.scrollPosition()) << "the glide reports its end";
    EXPECT_EQ(std::ranges::adjacent_find(reported), reported.end()) << "only moves are reported";
    app.tap("last");
    EXPECT_THAT(log, ElementsAre("last"));
}

TEST_F(Input, EveryKeyListenerHearsTheBackKeyWhichQuitsUnlessOneHandlesIt)
{
    auto handler = engine.bus.subscribe<KeyEvent>([](const KeyEvent&) { return true; });
    engine.bus.listen<KeyEvent>([&](const KeyEvent&) { log.emplace_back("key"); });
    engine.bus.listen<ApplicationEvent>([&](const ApplicationEvent&) { log.emplace_back("exit"); });
    app.pressBack();
    // One press of the back key makes two key events. The later listener hears both although the
    // first handles them, and the handling is what keeps the engine from quitting.
    EXPECT_THAT(takeLog(), ElementsAre("key", "key"));

    handler.reset();
    app.pressBack();
    // The engine has already exited by now, so this call must not announce it a second time: the
    // log holds one "exit".
    engine.exit();
    EXPECT_THAT(log, ElementsAre("key", "key", "exit"));
    EXPECT_TRUE(engine.hasExited());
}

// The first alert opens while a finger holds the button below, and the release must not fire that
// button. Answers are numbered from 1, so "Yes" gives 2. The back key answers the second alert
// with 1 and is used up by it, so the engine does not quit.
TEST_F(Input, AlertsAreModalWaitTheirTurnAndTakeTheBackKey)
{
    auto& below = addButton(layer, "below", {60, 30});
    const auto answer = [&](int button) { log.push_back(std::to_string(button)); };
    app.press(below.position());
    engine.dialogs.showAlert({"First", "Really?", {"No", "Yes"}, answer});
    engine.dialogs.showAlert({"Second", "Which?", {"One", "Two", "Three"}, answer});
    app.release(below.position());
    app.tap(below);
    EXPECT_FALSE(app.shows("Second"));

    app.answerAlert("Yes");
    EXPECT_TRUE(app.shows("Second"));
    app.pressBack();
    app.tap(below);
    EXPECT_THAT(log, ElementsAre("2", "1", "below"));
    EXPECT_FALSE(engine.hasExited());
}

TEST_F(Input, TheActivityIndicatorHoldsTouchesOffUntilItIsGone)
{
    auto& button = addButton(layer, "button", {60, 30});
    const Census before = app.census();
    // Switching on is not counted: after two calls a single false is enough to let touches through
    // again.
    engine.dialogs.setActivityIndicator(true);
    engine.dialogs.setActivityIndicator(true);
    app.tap(button);
    EXPECT_THAT(log, IsEmpty());

    engine.dialogs.setActivityIndicator(false);
    app.tap(button);
    EXPECT_THAT(log, ElementsAre("button"));
    EXPECT_EQ(app.census(), before);
}

} // namespace
} // namespace test
