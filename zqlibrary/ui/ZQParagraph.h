#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/runtime/Resources.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

/// Lines of text that are broken by a count of bytes, and hang below the origin. A line break
/// counts only where it stands alone between blanks. `ZQUI::newParagraph` makes it.
class ZQParagraph : public engine::Group {
public:
    struct Options {
        double size = 0;
        std::string font{engine::kSystemFont};
        engine::TextAlign align = engine::TextAlign::left;
        double lineHeight = 1;                ///< As a multiple of the size.
        engine::Color color = engine::kWhite; ///< Always drawn opaque.
    };

    ZQParagraph(const engine::Resources& resources, std::string_view text, std::size_t lineLimit,
                const Options& options);

    /// All lines, joined without separators.
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace zq
