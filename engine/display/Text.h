#pragma once

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { left, center, right };

struct TextOptions {
    Color color = kWhite;
    /// A box in which the text wraps at blanks, from the top. A line that begins with a slash is a
    /// path, which wraps after its slashes instead, whatever blanks its names hold. A height of 0
    /// grows with the text; lines below any other height are not drawn. A width of 0 does not wrap.
    std::optional<Size> box;
    /// How shorter lines stand in the width of the box or of the longest line.
    TextAlign align = TextAlign::left;
};

/// Lines of UTF-8 text, centred on the origin as a block. They are rasterised at the screen's
/// density when first drawn, and again only when they change.
class Text : public DisplayObject {
public:
    Text(std::string text, Font font, const TextOptions& options = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    /// The new text is centred on the origin too; the reference point stays where it was.
    void setText(std::string text);

    [[nodiscard]] const Font& font() const { return font_; }
    [[nodiscard]] Color color() const { return options_.color; }
    void setColor(Color color) { change(options_.color, color); }

    /// The lines as they were broken.
    [[nodiscard]] std::vector<std::string> lines() const;
    /// Whether the box is too low for all of the lines.
    [[nodiscard]] bool overflows() const { return shownLines() < lines_.size(); }

private:
    struct Line {
        std::string text;
        double width = 0;
        mutable std::optional<std::shared_ptr<const Texture>> texture;
    };

    void layOut();
    [[nodiscard]] double lineHeight() const;
    [[nodiscard]] std::size_t shownLines() const;
    [[nodiscard]] std::optional<Bounds> boundsUnder(const Transform& transform) const override;
    void paint(const Painter& painter) const override;

    std::string text_;
    Font font_;
    TextOptions options_;
    std::vector<Line> lines_;
    Size block_;
};

} // namespace engine
