/*
 * Checks the widgets by what a player would see and trigger: touches go through the harness, ids
 * and text objects on the stage show the outcome, and callbacks made by note append to a shared
 * log. Expected sizes and positions follow from the 60 by 40 faces, the copied picture or the
 * small font written by the test itself. The device image test builds a fresh fixture for each
 * platform instead of sharing one.
 */
#include "tests/zqlibrary/StyleFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using engine::Color;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kInside{100, 100};
constexpr Point kOutside{200, 100};

std::unique_ptr<engine::DisplayObject> face(std::string id)
{
    auto rect = std::make_unique<engine::Rect>(engine::Size{60, 40});
    rect->setId(std::move(id));
    return rect;
}

// Copies a real picture from the resources under another name, so a test can offer any file name
// to the code that looks for it.
void putPicture(test::Harness& app, const std::string& name)
{
    const auto picture = app.files.read({"zqlibrary/ZQAssets/ZQClose_button.png", engine::Folder::resources});
    app.files.put({name, engine::Folder::resources}, picture.value());
}

struct ZQUITest : testing::Test, test::StyleFixture {
    // The callable takes any arguments, so one helper serves press and release callbacks alike. It
    // holds its own copy of the entry, because it outlives this call.
    auto note(std::string entry)
    {
        return [this, entry](const auto&...) {
            log.push_back(entry);
            return true;
        };
    }

    // The images, the press and release callbacks and the position are overwritten here, so only
    // other options in given, such as text or onEvent, have an effect.
    ZQImageButton& showButton(ZQImageButton::Options given = {})
    {
        given.defaultSrc = face("up");
        given.overSrc = face("down");
        given.onPress = note("press");
        given.onRelease = note("release");
        given.position = kInside;
        return show(ui.newImageButton(std::move(given)));
    }

    // Both halves matter: the pressed face must replace the normal one, not merely cover it.
    [[nodiscard]] bool looksPressed() { return app.shows("down") && !app.shows("up"); }

    std::vector<std::string> log;
};

TEST_F(ZQUITest, AnImageButtonFollowsTheFingerAndFiresOnlyInside)
{
    showButton();
    app.press(kInside);
    EXPECT_TRUE(looksPressed());
    app.move(kOutside);
    EXPECT_FALSE(looksPressed());
    app.move(kInside);
    EXPECT_TRUE(looksPressed());
    app.release(kInside);
    EXPECT_FALSE(looksPressed());

    // Of these three touches the first and last log a press but no release, as one lifts outside
    // and the other is cancelled. The middle one starts outside and logs nothing, even though it
    // ends on the button.
    app.drag(kInside, kOutside);
    app.drag(kOutside, kInside);
    app.press(kInside);
    app.cancelTouch();
    EXPECT_THAT(log, ElementsAre("press", "release", "press", "press"));
}

TEST_F(ZQUITest, OnEventTakesThePlaceOfTheOtherCallbacks)
{
    const auto onEvent = [this](const ZQImageButton::Event& event) {
        const bool isPress = event.phase == ZQImageButton::Event::Phase::press;
        // The position is relative to the top left corner of the face: a tap on the centre of 60
        // by 40 gives 30,20.
        log.push_back(fmt::format("{} {} {},{}", event.id, isPress ? "down" : "up", event.position.x,
                                  event.position.y));
        return true;
    };
    showButton({.onEvent = onEvent, .id = "close"});
    app.tap(kInside);
    EXPECT_THAT(log, ElementsAre("close down 30,20", "close up 30,20"));
}

TEST_F(ZQUITest, SelectingSwapsTheImagesAndAnInactiveButtonIsDeaf)
{
    auto& button = showButton();
    button.setSelected(true);
    button.setActive(false);
    app.press(kInside);
    // This is the selected look at rest, not a reaction to the finger, since the button is
    // inactive.
    EXPECT_TRUE(looksPressed());
    app.release(kInside);
    EXPECT_THAT(log, IsEmpty());

    button.setActive(true);
    app.press(kInside);
    // While selected the roles are swapped, so a press now shows the "up" face.
    EXPECT_FALSE(looksPressed());
}

TEST_F(ZQUITest, AnEmbossedTextIsReplacedWithItsCopies)
{
    auto& button = showButton({.text = "old", .offset = {0, 3}, .emboss = true});
    button.setText("new");

    using Copy = std::tuple<std::string, Color, Point>;
    std::vector<Copy> copies;
    for (const auto* text : app.all<engine::Text>())
        copies.emplace_back(text->text(), text->color(), text->position());
    // The copies are listed as highlight, shadow and face. From the offset 0,3 the highlight lies
    // 1.5 further on both axes and the shadow 1 less, giving 1.5,4.5 and -1,2. Exactly three
    // entries prove that the copies of "old" are gone.
    EXPECT_THAT(copies,
                ElementsAre(Copy{"new", {255, 255, 255, 20}, {1.5, 4.5}},
                            Copy{"new", {0, 0, 0, 128}, {-1, 2}}, Copy{"new", engine::kWhite, {0, 3}}));
}

TEST_F(ZQUITest, ASteppingButtonShowsItsNextLookAtEveryRelease)
{
    EXPECT_THROW((void)ZQStateButton::create(ui, {}), engine::Error);

    // Looks count from 1, so 2 starts with "b". The press array is shorter than the list of looks
    // and the release array has an empty entry, and both simply mean that nothing is called.
    ZQStateButton::SteppingOptions looks{
        .onPressArray = {note("press a")}, .onReleaseArray = {{}, note("release b")}, .defaultVisible = 2};
    for (const char* name : {"a", "b"}) {
        looks.buttons.push_back(face(name));
        looks.buttonsOver.push_back(face("down"));
    }
    show(ZQStateButton::create(ui, std::move(looks))).setPosition(kInside);

    // Releasing "b" runs its callback and wraps round to "a". The tap on "a" then logs its press
    // and steps on to "b" again.
    app.tap("b");
    app.tap("a");
    EXPECT_THAT(log, ElementsAre("release b", "press a"));
    EXPECT_TRUE(app.shows("b") && !app.shows("a"));
}

TEST_F(ZQUITest, ALabelAndItsShadowStayAligned)
{
    auto& label = show(ui.newLabel({.bounds = engine::Bounds{10, 50, 200, 70},
                                    .text = "a",
                                    .align = engine::TextAlign::right,
                                    .shadow = true}));
    label.setText("longer");
    label.setTextColor(0, 0, 0);

    const auto copies = app.all<engine::Text>();
    ASSERT_THAT(app.texts(), ElementsAre("longer", "longer"));
    // The longer text must still end at the right edge of the bounds, so it has to be placed anew
    // when it changes. The shadow comes first in the list, one unit lower, and keeps its own
    // colour.
    EXPECT_DOUBLE_EQ(copies[0]->contentBounds().right, 200);
    EXPECT_EQ(copies[0]->position() - copies[1]->position(), (Point{0, 1}));
    EXPECT_EQ(copies[0]->color(), (Color{0, 0, 0, 128}));
    EXPECT_EQ(copies[1]->color(), engine::kBlack);
}

TEST_F(ZQUITest, AParagraphBreaksByBytes)
{
    // The limit is 8 bytes and every word brings a trailing space, so "one two " just fits. A
    // first word that is too long leaves an empty line before it. A newline breaks the line only
    // when it stands between spaces: "c\nd" passes as one word.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two three", {"one two ", "three "}},
        {"overlength a", {"", "overlength ", "a "}},
        {"a \n b c\nd", {"a ", "b c\nd "}},
        {" a  b ", {"a  b "}},
    };
    for (const auto& [text, expected] : cases) {
        const auto paragraph = ui.newParagraph(text, 8, {.size = 10, .lineHeight = 1.5});
        std::vector<std::string> lines;
        for (const auto& child : paragraph->children()) {
            lines.push_back(dynamic_cast<engine::Text&>(*child).text());
            EXPECT_EQ(child->contentBounds().left, 0);
            // The line was already added to the list, so the first one sits at 15, which is 10
            // times 1.5, and the second at 30.
            EXPECT_EQ(child->y(), 15.0 * lines.size());
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(ZQUITest, ABitmapFontIsLoadedAndSpacedForTheScreensDensity)
{
    putPicture(app, "fonts/tiny.png");
    app.files.put({"fonts/tiny-ipad.fnt", engine::Folder::resources},
                  "common lineHeight=10 scaleW=44 scaleH=44\n"
                  "page id=0 file=\"tiny.png\"\n"
                  "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n");
    ZQUI spaced{engine, platform, {{"fonts/tiny", {.charSpacing = 1, .charSpacing2x = 4}}}};
    // The "-ipad" file is drawn at half size with the 2x spacing, applied once between the
    // letters: 8 + 4 + 8 is 20, halved to 10, and the line height of 10 becomes 5.
    EXPECT_EQ(spaced.newBitmapText({.fontName = "fonts/tiny", .text = "AA"})->size(), (engine::Size{10, 5}));

    auto& button = showButton({.text = "A", .isBitmapFont = true, .font = "fonts/tiny", .fontScale = 3});
    button.setText("AA");
    // The fixture's own ui adds no spacing: 16 halved is 8, and the scale of 3 makes it 24. The
    // height is 5 times 3.
    EXPECT_EQ(button.getBitmapText()->size(), (engine::Size{24, 15}));

    EXPECT_THAT([&] { (void)ui.newBitmapText({.fontName = "lost"}); },
                test::stopsWith("ERROR : ZQUI : newBitmapText - cant find font lost"));
}

TEST(ZQUIDeviceImage, EachKindOfDeviceHasItsFileAndScale)
{
    // The Android picture is scaled by screen height, 320 / 540, and the iPad one by width, 480 /
    // 1024 = 0.46875. The plain file is stretched to the size that was asked for.
    const struct {
        const char* platform;
        const char* model;
        const char* file;
        double width;
    } cases[] = {
        {"Android", "Phone", "bg_960x540.png", 44 * 320.0 / 540},
        {"iPhone OS", "iPad", "bg_1024x768.png", 44 * 0.46875},
        {"Linux", "PC", "bg.png", 480},
    };
    for (const auto& [platform, model, file, width] : cases) {
        test::StyleFixture device{{.harness = {.platform = platform, .model = model}}};
        putPicture(device.app, file);
        const auto& image = device.ui.newDeviceImage(device.engine.foreground, "bg.png", {480, 320});
        EXPECT_NEAR(image.contentWidth(), width, 1e-9) << platform;
        EXPECT_EQ(image.position(), device.screen.center());
    }
}

} // namespace
} // namespace zq
