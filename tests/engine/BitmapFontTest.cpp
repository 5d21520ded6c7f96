/*
 * Checks bitmap fonts from their text description to the quads drawn on a canvas. A description
 * names a page, the loader supplies its texture, and BitmapText measures and places the letters.
 * The tiny font has three characters and one kerning pair, so sizes can be worked out by hand.
 */
#include "engine/core/Error.h"
#include "engine/display/BitmapText.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr char kHead[] = "info face=\"Tiny Test\" size=8 padding=0,0,0,0\r\n"
                         "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\r\n"
                         "page id=0 file=\"tiny page.png\"\r\n";
constexpr char kLetters[] = "char id=32  x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\r\n"
                            "char id=65  x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0\r\n"
                            "char id=233 x=8 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0\r\n"
                            "kerning first=65 second=233 amount=-2\r\n";

/// Twice as fine as the description says.
struct Page : Texture {
    [[nodiscard]] Size pixelSize() const override { return {32, 32}; }
};

std::shared_ptr<const BitmapFont> load(const std::string& description)
{
    return std::make_shared<BitmapFont>(description, [](const std::string& file) {
        EXPECT_EQ(file, "tiny page.png");
        return Picture{std::make_shared<Page>(), {0, 0, 32, 32}};
    });
}

/// Keeps where each quad lies and where it begins on its texture.
struct QuadCanvas : Canvas {
    void drawTriangles(std::span<const Vertex>, std::span<const int>) override {}
    // The left edge is kept as a fraction of the texture: é begins at 8 of 16 in the description
    // and at 16 of 32 in the page, which is 0.5 both ways.
    void drawPicture(const Texture& texture, const Bounds& pixels, const Transform& toScreen, Color) override
    {
        quads.emplace_back(toScreen.apply(pixels), pixels.left / texture.pixelSize().width);
    }
    void beginLayer(const Layer&) override {}
    void endLayer(const Layer&) override {}

    std::vector<std::pair<Bounds, float>> quads;
};

// "Aé" is 7 + 5 - 2 = 10 wide, but "éA" is 12, as kerning depends on the order. The unknown ?
// takes no room. Spacing falls between characters only: 7 + 1 + 10 + 1 + 7 = 26.
TEST(BitmapFont, MeasuresWithKerningAndSpacing)
{
    const struct {
        const char* text;
        BitmapSpacing spacing;
        Size size;
    } cases[] = {
        {"", {}, {0, 10}},       {"Aé", {}, {10, 10}},
        {"éA", {}, {12, 10}},    {"A?A", {}, {14, 10}},
        {"A A", {}, {17, 10}},   {"A A", {.charSpacing = 1, .spaceWidth = 10}, {26, 10}},
        {"A\nAA", {}, {14, 20}},
    };
    const auto font = load(std::string{kHead} + kLetters);
    for (const auto& [text, spacing, size] : cases)
        EXPECT_EQ((BitmapText{text, font, spacing}.size()), size) << text;
}

// At scale 2 the first line is 20 wide and starts at 90; the offset of 1 moves A to 92. The second
// is 14 wide and starts at 93, so its A lies at 95. The block is 40 high and centred on 100, so it
// begins at 80.
TEST(BitmapFont, DrawsEachLineCentred)
{
    test::Harness app{{.screen = {480, 320}}};
    auto& text = app.engine().foreground.add<BitmapText>("Aé\nA", load(std::string{kHead} + kLetters));
    text.setPosition({100, 100});
    text.setTextScale(2);

    QuadCanvas canvas;
    app.engine().draw(canvas);
    using testing::Pair;
    EXPECT_THAT(canvas.quads,
                testing::ElementsAre(Pair(Bounds{92, 84, 104, 100}, 0), Pair(Bounds{100, 80, 108, 96}, 0.5),
                                     Pair(Bounds{95, 104, 107, 120}, 0)));
}

// The first case adds nothing to the header, so the fault belongs to the whole font and names no
// line.
TEST(BitmapFont, SaysWhatIsWrongWithADescription)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "The bitmap font has no characters"},
        {"char id=65 page=1", "Line 4 of the bitmap font: the page is unknown"},
        {"char id=65 page=0 width=6x", "Line 4 of the bitmap font: width is not a whole number"},
        {"kerning first=1 second=2", "Line 4 of the bitmap font: amount is missing"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { load(kHead + line); }, testing::ThrowsMessage<Error>(testing::StrEq(message)));
}

} // namespace
} // namespace engine
