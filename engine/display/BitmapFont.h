#pragma once

#include "engine/display/Assets.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// A font whose letters are pictures, described in the BMFont text format. It measures in the
/// pixels of its description.
class BitmapFont {
public:
    struct Glyph {
        Picture picture;
        Bounds area;        ///< From the pen, which stands at the top of the line.
        double advance = 0; ///< How far the pen moves on.
    };

    /// Loads the image of a page by the file name that the description gives.
    using PageLoader = std::function<Picture(const std::string&)>;

    /// A description that cannot be used is an `Error` that says what is wrong in which line.
    BitmapFont(std::string_view description, const PageLoader& loadPage);

    [[nodiscard]] double lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    /// What to add to the pen's way between two characters.
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

private:
    double lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

} // namespace engine
