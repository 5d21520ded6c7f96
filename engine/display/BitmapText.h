#pragma once

#include "engine/display/BitmapFont.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BitmapSpacing {
    double charSpacing = 0;           ///< Added between characters.
    std::optional<double> spaceWidth; ///< In place of the font's own blank.
};

/// Lines of UTF-8 text in a bitmap font, each centred, and centred on the origin as a block. A
/// pixel of the font is a unit. Characters that the font lacks are left out.
class BitmapText : public DisplayObject {
public:
    BitmapText(std::string text, std::shared_ptr<const BitmapFont> font, BitmapSpacing spacing = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);

    /// Sizes the letters, apart from the object's scale.
    void setTextScale(double scale) { change(textScale_, scale); }

private:
    struct Letter {
        const BitmapFont::Glyph* glyph;
        double x;
    };

    struct Line {
        std::vector<Letter> letters;
        double width = 0;
    };

    void layOut();
    [[nodiscard]] Size blockSize() const;
    [[nodiscard]] std::optional<Bounds> boundsUnder(const Transform& transform) const override;
    void paint(const Painter& painter) const override;

    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    BitmapSpacing spacing_;
    double textScale_ = 1;
    std::vector<Line> lines_;
};

} // namespace engine
