#include "engine/display/BitmapText.h"

#include "engine/display/Painter.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

/// Damaged text gives characters that no font is likely to have.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7Fu >> leadingOnes);
        const bool continues = leadingOnes == 1 && !characters.empty();
        if (continues)
            characters.back() = characters.back() << 6 | bits;
        else
            characters.push_back(bits);
    }
    return characters;
}

} // namespace

BitmapText::BitmapText(std::string text, std::shared_ptr<const BitmapFont> font, BitmapSpacing spacing)
    : text_{std::move(text)}, font_{std::move(font)}, spacing_{spacing}
{
    layOut();
}

void BitmapText::setText(const std::string& text)
{
    change(text_, text);
    layOut();
}

void BitmapText::layOut()
{
    lines_.assign(1, {});
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            lines_.emplace_back();
            previous = 0;
            continue;
        }

        const auto* glyph = font_->glyph(character);
        const bool isGivenBlank = character == U' ' && spacing_.spaceWidth;
        if (!glyph && !isGivenBlank)
            continue;

        Line& line = lines_.back();
        if (previous != 0)
            line.width += spacing_.charSpacing + font_->kerning(previous, character);
        if (glyph && !glyph->area.isEmpty())
            line.letters.push_back({glyph, line.width});
        line.width += isGivenBlank ? *spacing_.spaceWidth : glyph->advance;
        previous = character;
    }
}

Size BitmapText::blockSize() const
{
    return {std::ranges::max_element(lines_, {}, &Line::width)->width,
            static_cast<double>(lines_.size()) * font_->lineHeight()};
}

std::optional<Bounds> BitmapText::boundsUnder(const Transform& transform) const
{
    return transform.apply(Bounds::around({}, blockSize() * textScale_));
}

void BitmapText::paint(const Painter& painter) const
{
    const Painter scaled = painter.nested(Transform::place({}, {textScale_, textScale_}), 1);
    double top = -blockSize().height / 2;
    for (const Line& line : lines_) {
        for (const auto& [glyph, x] : line.letters) {
            const Point corner = Point{x - line.width / 2, top} + glyph->area.topLeft();
            scaled.drawPicture(*glyph->picture.texture, glyph->picture.pixels,
                               Bounds::at(corner, glyph->area.size()), kWhite);
        }
        top += font_->lineHeight();
    }
}

} // namespace engine
