/*
 * Builds small display trees on a test engine and checks what they report: bounds, wrapped lines,
 * sprite frames and whether a redraw is due. Apart from the screen and resource tests, which set
 * up their own objects, the tests hang objects under the fixture's layer, change them, and let
 * time pass through app.advance before looking again. Listeners and callbacks write to the shared
 * log, so an empty log proves that none of them ran. A canvas that records its draw calls stands
 * in for real output.
 */
#include "engine/core/Error.h"
#include "engine/display/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace testing;
using DisplayTree = EngineTest;

// Compares edge by edge with a tolerance of 1e-9, because scaling and rotating leave rounding
// errors that an exact comparison would reject. The matchers must stay in the order in which
// Bounds declares its fields, as FieldsAre goes by position.
auto isAbout(const Bounds& bounds)
{
    const auto near = [](double value) { return DoubleNear(value, 1e-9); };
    return FieldsAre(near(bounds.left), near(bounds.top), near(bounds.right), near(bounds.bottom));
}

// Has a size but no pixels, which is enough for cutting frames. The frames used with it must fit
// inside 100 by 100.
struct BlankTexture : Texture {
    [[nodiscard]] Size pixelSize() const override { return {100, 100}; }
};

// Keeps one entry per draw call: null for triangles, the texture's address for a picture. The
// pointers own nothing and serve for comparing identity, so a repeated address means that a
// texture was used again.
struct CountingCanvas : Canvas {
    void drawTriangles(std::span<const Vertex>, std::span<const int>) override
    {
        textures.push_back(nullptr);
    }
    void drawPicture(const Texture& texture, const Bounds&, const Transform&, Color) override
    {
        textures.push_back(&texture);
    }
    void beginLayer(const Layer&) override {}
    void endLayer(const Layer&) override {}

    std::vector<const Texture*> textures;
};

// The smaller of the two side ratios sets the scale, and what is left over is split between both
// sides. For 640 by 1136 the scale is 2, so 568 units are visible in height, and the 88 beyond 480
// give -44 to 524. A screen wider than high swaps the content's sides to 480 by 320.
TEST(Screen, TheContentAreaTurnsWithTheScreenAndIsCentredOnIt)
{
    struct Case {
        Size pixels;
        Bounds visible;
        std::string suffix;
    };
    const ContentSettings settings = HarnessOptions{}.content;
    // The sizes 719 by 479 and 720 by 480 lie on either side of a variant's threshold: a scale of
    // 1.496875 still takes the plain images, while 1.5 takes "-ipad".
    for (const auto& [pixels, visible, suffix] : {
             Case{{320, 480}, {0, 0, 320, 480}, ""},
             Case{{640, 1136}, {0, -44, 320, 524}, "-ipad"},
             Case{{768, 1024}, {-20, 0, 340, 480}, "-ipad"},
             Case{{719, 479}, {-0.167014613778708, 0, 480.167014613778708, 320}, ""},
             Case{{720, 480}, {0, 0, 480, 320}, "-ipad"},
             Case{{2048, 1536}, {0, -20, 480, 340}, "-ipadhd"},
         }) {
        SCOPED_TRACE(pixels.width);
        const Screen screen{settings, pixels};
        EXPECT_THAT(screen.visible(), isAbout(visible));
        EXPECT_THAT(screen.contentToPixels().apply(visible), isAbout(Bounds::at({}, pixels)));
        EXPECT_EQ(screen.imageVariants().front().suffix, suffix);
    }
}

TEST(Resources, AnImageFallsBackToTheNextLowerVariant)
{
    // This screen prefers "-ipadhd", for which no file exists. The image with an "-ipad" file
    // therefore gets factor 2, and the one with just a plain file gets 1. The dot in the folder
    // name checks that the suffix goes before the extension and not at the first dot.
    Harness app{{.screen = {2048, 1536}}};
    for (const char* name : {"a.b/both.png", "a.b/both-ipad.png", "plain.png"})
        app.files.put({name, Folder::resources}, "");
    const Resources& resources = app.engine().resources;

    EXPECT_EQ(resources.variantOf("a.b/both.png")->factor, 2);
    EXPECT_EQ(resources.variantOf("plain.png")->factor, 1);
    EXPECT_THAT([&] { return resources.picture("gone.png"); }, ThrowsMessage<Error>(HasSubstr("gone.png")));
}

TEST_F(DisplayTree, AReferencePointMovesNothingAndBecomesThePivot)
{
    auto& group = layer.add<Group>();
    group.add<Rect>(Bounds{10, 20, 50, 40}, kWhite);
    group.setPosition({100, 100});
    group.setXScale(-2);
    // The negative scale mirrors the group: its local x range of 10 to 50 becomes 100 - 2 * 50 = 0
    // to 100 - 2 * 10 = 80.
    const Bounds before{0, 120, 80, 140};
    EXPECT_THAT(group.contentBounds(), isAbout(before));

    group.setReferencePoint(ReferencePoint::bottomLeft);
    EXPECT_THAT(group.contentBounds(), isAbout(before));
    // The reference point is taken in local coordinates, at (10, 40). Mirrored, the local left
    // edge appears on the right, so the position becomes (100 - 2 * 10, 100 + 40) = (80, 140).
    EXPECT_EQ(group.position(), (Point{80, 140}));

    // The turn is about the new pivot (80, 140). The 80 units that reached left from it now reach
    // up, to y 60, and the 20 units above it now reach right, to x 100.
    group.setRotation(90);
    EXPECT_THAT(group.contentBounds(), isAbout({80, 60, 100, 140}));
}

TEST_F(DisplayTree, AGroupIsScaledToASizeUnlessItIsEmpty)
{
    auto& group = layer.add<Group>();
    // An empty group has no width to divide by, so the call leaves the scale at 1.
    group.setWidth(80);
    EXPECT_EQ(group.xScale(), 1);

    // A hidden child still counts towards the size. Its 40 units need a factor of 2 to become 80,
    // and the sign of the earlier scale is kept, so a mirrored group stays mirrored.
    group.add<Rect>(Size{40, 10}).setVisible(false);
    group.setXScale(-1);
    group.setWidth(80);
    EXPECT_EQ(group.xScale(), -2);
    EXPECT_EQ(group.size(), (Size{80, 10}));
}

// Removing the group in the middle of a dispatch must take everything tied to the child along: the
// timer it keeps, the guarded callback, the tween and the touch's way on to the parent. The census
// is compared with the one taken before the objects were added, to show that nothing stays behind.
TEST_F(DisplayTree, AListenerMayRemoveItsOwnObject)
{
    const Census before = app.census();
    auto& group = layer.add<Group>();
    auto& child = group.add<Rect>(Bounds{0, 0, 50, 50}, kWhite);
    const Weak weak{child};
    child.keep(engine.timers.after(10ms, note("kept")));
    engine.timers.start(10ms, child.guard(note("guarded")));
    engine.tweens.to(child, {.x = 1}, {.onComplete = note("tween")});
    group.events().listen<TouchEvent>([&](const TouchEvent&) { log.emplace_back("parent"); });
    child.events().listen<TouchEvent>([&](const TouchEvent&) {
        // The second call finds the group already removed and must do nothing. The weak reference
        // is empty at once, yet the child can still be asked for its width, since its own listener
        // is running.
        group.removeSelf();
        group.removeSelf();
        EXPECT_FALSE(weak);
        EXPECT_EQ(child.width(), 50);
    });

    app.tap(child);
    app.advance(1s);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(app.census(), before);
}

TEST_F(DisplayTree, OnlyAChangeThatShowsAsksForAnotherDrawing)
{
    auto& text = layer.add<Text>("Hello", engine.resources.font(kSystemFont, 14));
    auto& hidden = layer.add<Group>();
    auto& inHidden = hidden.add<Rect>(Size{10, 10});
    // This one lies outside the screen. Had it been drawn, its triangles would have put a null
    // entry into the canvas's list.
    layer.add<Rect>(Bounds{500, 0, 600, 10}, kWhite);
    hidden.setVisible(false);
    CountingCanvas canvas;
    engine.draw(canvas);

    // None of these steps changes the picture: the text and the alpha are set to what they already
    // were, and the moved rectangle sits in a hidden group.
    text.setText("Hello");
    text.setAlpha(1);
    inHidden.setX(5);
    app.advance(1s);
    EXPECT_FALSE(engine.needsDrawing());

    text.setColor(kBlack);
    EXPECT_TRUE(engine.needsDrawing());
    engine.draw(canvas);
    // Two drawings leave two entries with the same address, so a new colour reuses the texture of
    // the text instead of making another.
    EXPECT_THAT(canvas.textures, ElementsAre(NotNull(), canvas.textures.front())) << "rasterised once";

    hidden.setVisible(true);
    EXPECT_TRUE(engine.needsDrawing());
}

TEST_F(DisplayTree, TextWrapsAtBlanksAndBreaksOnlyWordsThatCannotFit)
{
    const Font font = engine.resources.font(kSystemFont, 14);
    // Measuring a sample keeps the expected lines independent of the font's real metrics. The
    // extra unit keeps rounding from pushing the sample itself over the edge.
    const double width = Text{"aaa aaa", font}.width() + 1;
    const auto wrapped = [&](const char* words) {
        return Text{words, font, {.box = Size{width, 0}}}.lines();
    };

    // Blanks at a wrap are dropped, however many there are, but those that begin a line after a
    // newline are kept. A word that is too long first moves to a line of its own and is then cut
    // between whole characters: eight letters become six and two. Empty text still makes one empty
    // line.
    EXPECT_THAT(wrapped("aaa aaa  aaa"), ElementsAre("aaa aaa", "aaa"));
    EXPECT_THAT(wrapped("a\n\n  a"), ElementsAre("a", "", "  a"));
    EXPECT_THAT(wrapped("a ääääääää"), ElementsAre("a", "ääääää", "ää"));
    EXPECT_THAT(wrapped(""), ElementsAre(""));

    Text boxed{"aaa aaa", font, {.box = Size{width, 20}}};
    EXPECT_FALSE(boxed.overflows());
    boxed.setText("aaa aaa aaa");
    EXPECT_TRUE(boxed.overflows());
    EXPECT_EQ(boxed.size(), (Size{width, 20}));
}

// A word that is too long starts on a new line, then breaks after the last slash that fits, and is
// cut inside a name when no slash helps. "/home/kelvane/saves" breaks after "/home/", because
// "/home/kelvane/" is one character wider than the sample. Words that fit, such as "a/b", are not
// split at their slashes.
TEST_F(DisplayTree, AWordTooLongForTheLineBreaksAfterASlashAndInsideANameOnlyWhenItMust)
{
    const Font font = engine.resources.font(kSystemFont, 14);
    const double width = Text{"home/kelvane/", font}.width() + 1;
    const auto wrapped = [&](const char* words) {
        return Text{words, font, {.box = Size{width, 0}}}.lines();
    };

    const struct {
        const char* words;
        std::vector<std::string> lines;
    } cases[]{
        {"home/kelvane/saves/ZQCreditsFile.json", {"home/kelvane/", "saves/", "ZQCreditsFile.", "json"}},
        {"/home/kelvane/saves", {"/home/", "kelvane/saves"}},
        {"Kept at /home/kelvane/a.json", {"Kept at", "/home/", "kelvane/a.json"}},
        {"/verylongfoldername/a", {"/verylongfolder", "name/a"}},
        {"a/b c/d e", {"a/b c/d e"}},
        {"home/kelvane/ a/b", {"home/kelvane/", "a/b"}},
        {"home/kelvane/ab/\ncd", {"home/kelvane/", "ab/", "cd"}},
        {"home kelvane/savesandmore", {"home", "kelvane/", "savesandmore"}},
    };
    for (const auto& [words, lines] : cases)
        EXPECT_EQ(wrapped(words), lines) << words;
}

// Blanks in such a line are part of a name, so "/ab cd/ef gh" breaks after the second slash and
// "ef gh" stays whole. Every line after a newline is judged afresh, which is why "at:" can stand
// before a path.
TEST_F(DisplayTree, ALineThatBeginsWithASlashIsAPathAndBreaksAfterItsSlashesWhateverBlanksItsNamesHold)
{
    const Font font = engine.resources.font(kSystemFont, 14);
    const struct {
        const char* widest;
        const char* words;
        std::vector<std::string> lines;
    } cases[]{
        {"/ab cd/", "/ab cd/ef gh", {"/ab cd/", "ef gh"}},
        {"/ab cd/", "at:\n/ab cd/ef\n\n/ab cd/gh", {"at:", "/ab cd/", "ef", "", "/ab cd/", "gh"}},
        // A name too wide for the line alone breaks as words do, and what is left goes on as a path.
        {"/abcd/", "/abcd/ab cd ef/x", {"/abcd/", "ab cd", "ef/x"}},
    };
    for (const auto& [widest, words, lines] : cases) {
        const double width = Text{widest, font}.width() + 1;
        EXPECT_EQ(Text(words, font, {.box = Size{width, 0}}).lines(), lines) << words;
    }
}

TEST_F(DisplayTree, ALetterIsSubstitutedInOneFontOnly)
{
    const auto width = [&](const char* words, std::string_view font) {
        return Text{words, engine.resources.font(font, 14)}.width();
    };
    // Widths show which glyph is used: once W is replaced by i, "WaW" measures the same as "iai".
    // The bold font has no such rule and keeps its wide W.
    engine.resources.substituteLetter(std::string{kSystemFont}, 'W', 'i');
    EXPECT_EQ(width("WaW", kSystemFont), width("iai", kSystemFont));
    EXPECT_GT(width("WaW", kSystemFontBold), width("iai", kSystemFontBold));
}

// A sequence's time is shared out among its frames: 300ms over three frames gives 100ms for each.
// frame() returns the number in the sheet and not the place in the sequence. At the end the sprite
// shows frame 3, whose 30 units at a scale of 0.5 give the size of 15.
TEST_F(DisplayTree, ASpritePlaysItsSequenceAndKeepsTheLastFrame)
{
    const ImageSheet sheet{std::make_shared<BlankTexture>(),
                           {{0, 0, 10, 10}, {0, 0, 20, 20}, {0, 0, 30, 30}}};
    auto& sprite = layer.add<Sprite>(
        engine.bus, sheet,
        std::vector<SpriteSequence>{{"once", {1, 2, 3}, 300ms, 1}, {"loop", {3, 1}, 200ms}}, 0.5);
    const auto frameAfter = [&](Milliseconds time) {
        app.advance(time);
        return sprite.frame();
    };

    // Time that passes before play(), or during a pause, does not move the sequence on.
    EXPECT_EQ(frameAfter(1s), 1);
    sprite.play();
    EXPECT_EQ(frameAfter(100ms), 2);
    sprite.pause();
    EXPECT_EQ(frameAfter(1s), 2);
    sprite.play();
    EXPECT_EQ(frameAfter(1s), 3);
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.size(), (Size{15, 15}));

    sprite.setSequence("loop");
    sprite.play();
    // One round lasts 200ms, so 1100ms ends 100ms into a round, on its second entry, which is
    // frame 1. Another 100ms starts the next round at frame 3.
    EXPECT_EQ(frameAfter(1100ms), 1);
    EXPECT_EQ(frameAfter(100ms), 3);
}

} // namespace
} // namespace test
