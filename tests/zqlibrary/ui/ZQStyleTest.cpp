/*
 * Builds widgets from a small style configuration and checks their bounds, texts, callbacks and
 * error messages. The configuration defines style 1 for texts, borders and buttons, and tests that
 * need another kind of style pass it along with the call. Many widgets are measured straight from
 * the factory; those that are touched, animated or searched for by their text are put on the stage
 * first. Expected bounds are worked out from plain blocks of known size, so insets and offsets can
 * be read from the numbers.
 */
#include "tests/zqlibrary/StyleFixture.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using engine::Bounds;
using engine::Point;
using engine::Size;
using test::block;
using test::stopsWith;
using testing::ElementsAre;

constexpr char kSheetImage[] = "assets/General/General-sheet.png";
constexpr char kSheetInfo[] = "assets.General.General-sheet";

// Compares the bounds on the stage with four edges, allowing for rounding. It reaches its argument
// through an arrow, so it takes plain and owning pointers alike. The empty description lets gMock
// make one from the name and the parameters.
MATCHER_P4(Covers, left, top, right, bottom, "")
{
    const Bounds bounds = arg->contentBounds();
    *result_listener << bounds.left << ", " << bounds.top << ", " << bounds.right << ", " << bounds.bottom;
    // The factors turn whole numbers into doubles, which braces would otherwise reject as
    // narrowing.
    return distance(bounds.topLeft(), {1.0 * left, 1.0 * top}) < 1e-6 &&
           distance(Point{bounds.right, bounds.bottom}, {1.0 * right, 1.0 * bottom}) < 1e-6;
}

// Sides run between corners of 80 by 80, which is why their insets are 80. The members follow in
// the order top, right, bottom, left, and then the corners clockwise from the top left.
ZQBorderStyle frameStyle()
{
    const ZQBorderSide row{.image = block(50, 10), .tiled = true, .insetLeft = 80, .insetRight = 80};
    const ZQBorderSide column{.image = block(10, 50), .tiled = true, .insetTop = 80, .insetBottom = 80};
    const ZQBorderCorner corner{.image = block(80, 80)};
    return {row, column, row, column, corner, corner, corner, corner};
}

// Style 1 is also what a call gets for texts, borders and buttons when it names no style. The
// other kinds are left out on purpose, because the test of unknown styles relies on it.
ZQStyleConfig styles()
{
    return {
        .text = {{1, {"system", 20, {1, 2, 3, 4}}}},
        .border = {{1, frameStyle()}},
        .buttons = {{1, {kSheetImage, kSheetInfo, "bt_style1_notpressed", "bt_style1_pressed", "system"}}}};
}

struct ZQStyleTest : testing::Test, test::StyleFixture {
    // This screen shows 600 by 320 units, from -60 to 540 across and from 0 to 320 down, with its
    // middle at 240, 160. The expected bounds below build on these edges.
    ZQStyleTest() : StyleFixture{{.harness = {.screen = {1200, 640}}, .styles = styles()}} {}

    // The states can be chosen by a bool, by a string or, for the last one, by position alone, as
    // it has no value. The first is the one that counts its releases.
    ZQStateButton& showSwitch(ZQStateButton::Selector initialState)
    {
        return show(
            style.newStateButton({.states = {{true, {.label = "ON", .onRelease = [this] { ++releases; }}},
                                             {false, {.label = "OFF"}},
                                             {"stuck", {.label = "STUCK"}},
                                             {.button = {.label = "NAMELESS"}}},
                                  .initialState = std::move(initialState),
                                  .position = {100, 100}}));
    }

    int releases = 0;
};

TEST_F(ZQStyleTest, AnUnknownStyleNumberNamesTheMemberThatMetIt)
{
    // The message names the member that looked the style up, which for a button is
    // getButtonParamsForStyle and not newButton. Number 1 fails for the header because the
    // configuration has no header styles.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { (void)style.newText({.style = 0}); }, "newText - Trying to apply"},
        {[&] { (void)style.newBackground(); }, "newBackground - Trying to use"},
        {[&] { (void)style.newBorder({.style = 2}); }, "newBorder - Trying to use"},
        {[&] { (void)style.newButton({.style = 2}); }, "getButtonParamsForStyle - Trying to use"},
        {[&] { (void)style.newHeader({.style = 1}); }, "newHeader - Trying to apply"},
        {[&] { (void)style.newScrollView(); }, "newScrollView - Trying to apply"},
        {[&] { (void)style.newBox(); }, "newBox - Trying to apply"},
        {[&] { (void)style.newHolder({}); }, "newHolder - Trying to apply"},
        {[&] { (void)style.newLevelBar(); }, "newLevelBar - Trying to apply"},
        {[&] { (void)style.newTableView({}); }, "newTableView - Trying to apply"},
        {[&] { (void)style.newPageMarker({}); }, "newPageMarker - Trying to apply"},
        {[&] { (void)style.getCellStyle(1); }, "getCellStyle - Trying to apply"},
    };
    for (const auto& [call, text] : cases)
        EXPECT_THAT(call, stopsWith("ERROR : ZQStyle : " + text + " a nil style"));
}

TEST_F(ZQStyleTest, ABadImageIsReportedWithItsCause)
{
    // The sheet exists but has no frame of this name, so the failure comes from the lookup of the
    // frame.
    const ZQSheetFrame lost{kSheetImage, kSheetInfo, "lost"};
    const std::string cause = "ERROR : ZQStyle : newImage - cant find image lost";
    // Callers put their own line in front of the cause and keep it. Which name a tiled image
    // reports depends on the sizes given: width alone makes a horizontal line, height alone a
    // vertical one, both a block. A tile of 5 with an offset of -5 would advance by 0, and that is
    // refused like a negative step.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { (void)style.newImage(lost); }, cause},
        {[&] {
             (void)style.newImage(ZQImageFile{"lost", Size{1, 1}});
         },
         cause},
        {[&] { (void)style.newTiledImage({.image = lost, .width = 9}); },
         "ERROR : Style : addNewHorizontalLine - invalid tile image\n" + cause},
        {[&] { (void)style.newTiledImage({.height = 9}); },
         "ERROR : Style : addNewVerticalLine - invalid tile image\nthe descriptor names no image"},
        {[&] { (void)style.newTiledImage({.image = block(5, 5), .tileOffsetX = -5, .width = 9}); },
         "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative"},
        {[&] { (void)style.newTiledImage({.image = block(5, 5), .tileOffsetY = -5, .height = 9}); },
         "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative"},
        {[&] {
             (void)style.newTiledImage({.image = block(5, 5), .tileOffsetY = -6, .width = 9, .height = 9});
         },
         "ERROR: Style : addNewBlock - tileOffsetY + line height is negative"},
        {[&] { (void)style.newBorder({.style = ZQBorderStyle{.leftBorder = ZQBorderSide{lost}}}); },
         "ERROR : ZQStyle : newBorder - cant find border image\n" + cause},
        {[&] { (void)style.newHeader({.style = ZQHeaderStyle{lost}}); },
         "ERROR : ZQStyle : newHeader - Cant find header background image\n" + cause},
        {[&] { (void)style.newHolder({.style = ZQHolderStyle{lost}}); },
         "ERROR : ZQStyle : newHolder - Cant find holder background\n" + cause},
    };
    for (const auto& [call, text] : cases)
        EXPECT_THAT(call, stopsWith(text));
}

TEST_F(ZQStyleTest, WhatHasNoUsableFormYieldsNothing)
{
    // An empty descriptor or a file without a size gives a null pointer and no error, unlike a
    // named image that cannot be found. Callers have to check for it.
    EXPECT_EQ(style.newImage({}), nullptr);
    EXPECT_EQ(style.newImage(ZQImageFile{kSheetImage}), nullptr);
    // A colour needs both sides to make a rectangle; here the height is missing.
    EXPECT_EQ(style.newBackground({.style = ZQBackgroundStyle{.color = engine::kWhite, .width = 5}}),
              nullptr);
    // With neither width nor height there is no area to fill, but the caller still gets a group.
    EXPECT_TRUE(style.newTiledImage({.image = block(5, 5)})->children().empty());
}

TEST_F(ZQStyleTest, TextsShowNumbersPlainlyAndWrapInABox)
{
    EXPECT_EQ(style.newText({.label = 2444401})->text(), "2444401");
    // Whole doubles show neither a fraction nor an exponent, and the sum below hides its binary
    // rounding error, 0.30000000000000004.
    EXPECT_EQ(style.newText({.label = 2444401.0})->text(), "2444401");
    EXPECT_EQ(style.newText({.label = 0.1 + 0.2})->text(), "0.3");

    const auto text = style.newText({.label = "three short words", .width = 70});
    EXPECT_THAT(text->lines(), ElementsAre("three", "short", "words"));
    EXPECT_EQ(text->color(), (engine::Color{1, 2, 3, 4}));
}

TEST_F(ZQStyleTest, TilesOverlapAndAreSqueezedIntoTheirArea)
{
    // Tiles of 42 by 22 with offsets of -2 advance by 40 and 20. Two across reach 42 + 40 = 82,
    // the first count to cover 61, and two down reach 42. The result is then squeezed to the size
    // asked for, around the group's origin.
    const auto tiles = style.newTiledImage(
        {.image = block(42, 22), .tileOffsetX = -2, .tileOffsetY = -2, .width = 61, .height = 31.5});

    // Two by two tiles measure 82 by 42.
    EXPECT_THAT(tiles, Covers(-30.5, -15.75, 30.5, 15.75));
    ASSERT_EQ(tiles->images().size(), 4u);
    // Images are stored row by row: 1 is to the right of 0, and 2 is below it. The overlap must
    // survive the squeezing, or seams would show.
    EXPECT_GT(tiles->images()[0]->contentBounds().right, tiles->images()[1]->contentBounds().left);
    EXPECT_GT(tiles->images()[0]->contentBounds().bottom, tiles->images()[2]->contentBounds().top);
}

TEST_F(ZQStyleTest, TiledSpritesPlayTogether)
{
    // Starts with the sequence named, not with the first in the list.
    auto& tiles =
        show(style.newTiledSprite({.sequenceName = "second",
                                   .sequenceData = {{"first", {2}}, {"second", {2, 3}, 200ms}},
                                   .imageSheet = util.newImageSheet(kSheetImage, kSheetInfo).imageSheet,
                                   .width = 100}));
    const auto showsFrame = [&](int frame) {
        // Two sprites fill the width, and both must show the same frame. The number is that of the
        // sheet, not the place within the sequence.
        return std::ranges::count(app.all<engine::Sprite>(), frame, &engine::Sprite::frame) == 2;
    };
    tiles.setPosition(screen.center());

    tiles.play();
    // The two frames share 200 ms, so after 150 ms the second one shows. The further 100 ms would
    // move on from it if the pause did not hold.
    app.advance(150ms);
    tiles.pause();
    app.advance(100ms);
    EXPECT_TRUE(showsFrame(3));
    tiles.setSequence("first");
    EXPECT_TRUE(showsFrame(2));
}

TEST_F(ZQStyleTest, AnImageBackgroundCoversTheScreenWhateverSizeIsAsked)
{
    const ZQBackgroundStyle picture{.image = ZQImageFile{"assets/ScreenGame/bg.png"}};
    // The requested 9 by 9 is ignored. The picture takes the full width of 600 and keeps its
    // shape, which makes it 450 high, so 65 units stick out above and below the screen.
    EXPECT_THAT(style.newBackground({.style = picture, .width = 9, .height = 9}), Covers(-60, -65, 540, 385));
}

TEST_F(ZQStyleTest, AFrameHasItsSidesBetweenItsCorners)
{
    const auto frame = style.newBorder({.position = {150, 100}, .width = 300, .height = 200});
    // The first child is the ground of the whole frame. Then come top, bottom, left and right, and
    // the corners clockwise from the top left. The upper side spans 80 to 300 - 80 = 220, between
    // the corners.
    EXPECT_THAT(frame->children(),
                ElementsAre(Covers(0, 0, 300, 200), Covers(80, 0, 220, 10), Covers(80, 190, 220, 200),
                            Covers(0, 80, 10, 120), Covers(290, 80, 300, 120), Covers(0, 0, 80, 80),
                            Covers(220, 0, 300, 80), Covers(220, 120, 300, 200), Covers(0, 120, 80, 200)));
}

TEST_F(ZQStyleTest, AFrameLowerThanItsCornersHasNoUprightSides)
{
    const auto frame = style.newBorder({.position = {240, 50}, .width = 480, .height = 100});
    // The corners need 160 of a height of 100, which leaves nothing for the left and right sides.
    // What remains is the ground, two sides and four corners.
    EXPECT_EQ(frame->children().size(), 7u);
    EXPECT_THAT(frame, Covers(0, 0, 480, 100));
}

TEST_F(ZQStyleTest, PiecesOfAFrameArePlacedByTheirInsets)
{
    // An untiled side is stretched to its own width or height. The left inset wins if both are
    // given, so the top runs from 4 to 24. With a right inset alone the bottom ends at 100 - 9 =
    // 91, and without insets the right side is centred, 40 to 60. The corner goes by the insets of
    // its own edges, right and bottom; its left one has no effect.
    const ZQBorderStyle uneven{
        .topBorder = ZQBorderSide{.image = block(5, 10), .insetLeft = 4, .insetRight = 9, .width = 20},
        .rightBorder = ZQBorderSide{.image = block(10, 5), .height = 20},
        .bottomBorder = ZQBorderSide{.image = block(5, 10), .insetRight = 9, .width = 20},
        .bottomRightCorner =
            ZQBorderCorner{.image = block(10, 10), .insetLeft = 7, .insetRight = 1, .insetBottom = 2},
    };
    const auto frame = style.newBorder({.style = uneven, .position = {50, 50}, .width = 100, .height = 100});
    EXPECT_THAT(frame->children(),
                ElementsAre(Covers(0, 0, 100, 100), Covers(4, 0, 24, 10), Covers(71, 90, 91, 100),
                            Covers(90, 40, 100, 60), Covers(89, 88, 99, 98)));
}

TEST_F(ZQStyleTest, ABoxCentresItsFillUnderAFrameOfTheScreensSize)
{
    const auto box =
        style.newBox({.style = ZQBoxStyle{.color = engine::kWhite, .inset = {.left = 20, .bottom = 10}}});
    // The insets make the fill smaller but do not shift it: 600 - 20 = 580 and 320 - 10 = 310,
    // both around the middle of the screen. The frame comes second and so lies on top.
    EXPECT_THAT(box->children(), ElementsAre(Covers(-50, 5, 530, 315), Covers(-60, 0, 540, 320)));
}

TEST_F(ZQStyleTest, AButtonCallsBackWithOrWithoutItsEvent)
{
    // The handlers differ in form: onPress takes the event, onRelease takes nothing, and onDrag
    // holds an empty function. The empty one has to count as absent, since calling it would throw.
    std::vector<std::string> log;
    const auto& button = show(style.newButton({
        .id = "btGo",
        .label = "GO",
        .onPress = [&](const engine::Button::Event& event) { log.push_back(event.target.id()); },
        .onRelease = [&] { log.emplace_back("released"); },
        .onDrag = std::function<void()>{},
    }));
    // A movement this small still ends in a release.
    app.drag(screen.center(), screen.center() + Point{5, 5});

    EXPECT_THAT(log, ElementsAre("btGo", "released"));
    EXPECT_THAT(&button, Covers(192, 137, 288, 183));
}

TEST_F(ZQStyleTest, AStateIsChosenByValueOrByPosition)
{
    auto& button = showSwitch(false);
    // Numbers are positions from 1 to 4, other selectors are compared with the states' values. A
    // selector that matches nothing, such as 5 or "unknown", leaves the state as it was.
    const std::pair<ZQStateButton::Selector, std::string> steps[] = {
        {0, "OFF"}, {5, "OFF"},         {"unknown", "OFF"}, {true, "ON"},
        {2, "OFF"}, {"stuck", "STUCK"}, {4, "NAMELESS"}};
    for (const auto& [state, label] : steps) {
        button.setState(state);
        EXPECT_THAT(app.texts(), ElementsAre(label));
    }
    // The fourth state has no value to return, so it can be recognised by its index alone.
    EXPECT_EQ(button.currentState(), std::nullopt);

    // Both directions wrap round: after the fourth state comes the first, and before the first the
    // fourth.
    button.goToNextState();
    EXPECT_TRUE(button.isInState(true));
    button.goToPreviousState();
    EXPECT_EQ(button.currentStateIndex(), 4);
}

TEST_F(ZQStyleTest, AStateButtonWithAnUnknownInitialStateShowsItsFirst)
{
    // At creation there is no earlier state to keep, so an unmatched selector falls back to the
    // first one.
    const std::vector<ZQStateButton::Selector> unknown{std::string{"unknown"}, 0, 5};
    for (const auto& initial : unknown) {
        const auto& button = showSwitch(initial);
        EXPECT_THAT(app.texts(), ElementsAre("ON"));
        EXPECT_EQ(button.currentStateIndex(), 1);
        // Clears the stage for the next button, whose label must be the single text found.
        engine.foreground.removeChildren();
        app.advanceFrames();
    }
}

TEST_F(ZQStyleTest, PressingAStateButtonOnlyCallsBack)
{
    auto& button = showSwitch(true);
    app.tap("ON");
    button.removeTouchListeners();
    // The label is still "ON", so the first tap has not switched the state. Without its listeners
    // the button does not count this second tap.
    app.tap("ON");
    EXPECT_EQ(releases, 1);
}

TEST_F(ZQStyleTest, AHeaderStandsOnTheTopEdgeAndKeepsItsTitleAtItsOffset)
{
    auto& header = show(style.newHeader(
        {.style = ZQHeaderStyle{.image = block(200, 60), .xOffset = 10, .yOffset = 15}, .label = "SHOP"}));
    header.setText("ITEMS");

    // The image is centred on the top edge of the screen, so half of its height of 60 lies above
    // it.
    EXPECT_THAT(&header, Covers(140, -30, 340, 30));
    ASSERT_THAT(app.texts(), ElementsAre("ITEMS"));
    // The offsets count from the middle of the image: 240 + 10 and 0 + 15. Setting a new text must
    // not move the title.
    EXPECT_LT(distance(app.find("ITEMS")->contentBounds().center(), {250, 15}), 1e-6);
}

TEST_F(ZQStyleTest, AScrollViewFillsTheScreenUnlessItIsGivenAFrame)
{
    const ZQScrollViewStyle plain;
    EXPECT_THAT(style.newScrollView({.style = plain}), Covers(-60, 0, 540, 320));
    // Top and left give the corner of the frame, not its middle.
    EXPECT_THAT(style.newScrollView({.style = plain, .top = 40, .left = 10, .width = 200, .height = 100}),
                Covers(10, 40, 210, 140));
}

TEST_F(ZQStyleTest, AHoldersValueGrowsAwayFromItsAnchor)
{
    const auto holder =
        style.newHolder({.style = ZQHolderStyle{.image = block(100, 40),
                                                .xOffset = 30,
                                                .referencePoint = engine::ReferencePoint::centerRight},
                         .label = 5});
    const Bounds before = holder->label().contentBounds();
    holder->setValue(1000);

    // The holder gets no position and stands on the right edge of the screen, so the right end of
    // its value lies 30 beyond that edge.
    EXPECT_DOUBLE_EQ(before.right, screen.screenRight + 30);
    EXPECT_DOUBLE_EQ(holder->label().contentBounds().right, before.right);
    EXPECT_LT(holder->label().contentBounds().left, before.left);
    // The value must stay the last child, or the plate would cover it.
    EXPECT_EQ(holder->children().back().get(), &holder->label());
}

TEST_F(ZQStyleTest, AValueTooWideForItsPlateShrinksAsFarAsItMayAndThenThePlateGrowsAwayFromItsAnchor)
{
    using enum engine::ReferencePoint;
    // The width a value may take up before it has to shrink.
    constexpr double kRoom = 30;
    // The room lies within the plate, which is 52 wide.
    const struct {
        engine::ReferencePoint anchor;
        double xOffset;
        double growthOnTheLeft;
    } cases[]{{centerRight, kRoom / 2, 1}, {center, 0, 0.5}, {centerLeft, -kRoom / 2, 0}};
    for (const auto& [anchor, xOffset, growthOnTheLeft] : cases) {
        SCOPED_TRACE(growthOnTheLeft);
        auto& holder = show(style.newHolder(
            {.style = ZQHolderStyle{.image = ZQSheetFrame{kSheetImage, kSheetInfo, "holder_bg_amount"},
                                    .xOffset = xOffset,
                                    .referencePoint = anchor,
                                    .fit = {.room = kRoom, .leastScale = 0.5, .seam = -3}},
             .label = 1,
             .position = {240, 160}}));
        const Bounds drawn = holder.contentBounds();
        const engine::Text& value = holder.label();
        const Point anchored = value.localToContent(value.reference());
        // The look with a short value. It is checked again at the end, because a plate that has
        // grown must also shrink back.
        const auto expectAsDrawn = [&] {
            EXPECT_EQ(value.xScale(), 1);
            EXPECT_THAT(&holder, Covers(drawn.left, drawn.top, drawn.right, drawn.bottom));
        };
        expectAsDrawn();

        holder.setValue(1234);
        // Four digits still fit by shrinking, and they shrink just enough to fill the room, so the
        // plate keeps its size.
        EXPECT_NEAR(value.contentWidth(), kRoom, 1e-9);
        EXPECT_THAT(&holder, Covers(drawn.left, drawn.top, drawn.right, drawn.bottom));

        holder.setValue(1234567890);
        EXPECT_EQ(value.xScale(), 0.5);
        // At the least scale the value is still wider than the room. The plate gets exactly that
        // excess, so the margins around the value stay the same.
        const double growth = value.contentWidth() - kRoom;
        EXPECT_THAT(&holder, Covers(drawn.left - growth * growthOnTheLeft, drawn.top,
                                    drawn.right + growth * (1 - growthOnTheLeft), drawn.bottom));
        EXPECT_LT(distance(value.localToContent(value.reference()), anchored), 1e-9);
        // Below the value, the grown plate is picture from end to end.
        const Bounds grown = holder.contentBounds();
        // Looks for gaps between the pieces of the grown plate, one unit at a time. The line lies
        // 15 below the middle so that the value itself cannot hide a gap.
        for (double x = grown.left + 1; x < grown.right; x += 1)
            EXPECT_FALSE(engine.stage.shapesAt({x, grown.center().y + 15}).empty()) << x;

        holder.setValue(1);
        expectAsDrawn();
        // Takes the holder off the stage, so that the next case does not find its shapes.
        holder.removeSelf();
    }
}

TEST_F(ZQStyleTest, APageMarkerMovesOnlyToPagesThatExist)
{
    const auto marker =
        style.newPageMarker({.style = ZQPageMarkerStyle{block(4, 4), block(4, 4)}, .pageNumber = 3});
    // Page 3 is the last one and is reached. The numbers 0 and 4 lie just outside and leave the
    // marker where it is.
    for (const int page : {3, 0, 4}) {
        marker->setIndex(page);
        EXPECT_THAT(&marker->currentMarker(), Covers(248, 318, 252, 322));
    }
}

} // namespace
} // namespace zq
