#pragma once

#include "engine/display/Text.h"

#include <string>

namespace zq {

/// The point by which a line of this alignment is placed.
[[nodiscard]] engine::ReferencePoint referencePointOf(engine::TextAlign align);

/// A text of which one point stays in place when it changes, such as the right end of a number.
class ZQAnchoredText {
public:
    /// Puts that point of `text`, which must outlive this, where the text's position is.
    ZQAnchoredText(engine::Text& text, engine::ReferencePoint referencePoint);

    [[nodiscard]] engine::Text& text() const { return *text_; }
    void setText(std::string text);

private:
    void anchor();

    engine::Text* text_;
    engine::ReferencePoint referencePoint_;
};

} // namespace zq
