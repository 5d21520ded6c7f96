/*
 * Keeps one chosen point of a text in place while its content, and with it its width, changes.
 */
#include "zqlibrary/ui/ZQAnchoredText.h"

namespace zq {

engine::ReferencePoint referencePointOf(engine::TextAlign align)
{
    using enum engine::ReferencePoint;
    if (align == engine::TextAlign::center)
        return center;
    return align == engine::TextAlign::left ? centerLeft : centerRight;
}

ZQAnchoredText::ZQAnchoredText(engine::Text& text, engine::ReferencePoint referencePoint)
    : text_{&text}, referencePoint_{referencePoint}
{
    anchor();
}

void ZQAnchoredText::setText(std::string text)
{
    text_->setText(std::move(text));
    anchor();
}

void ZQAnchoredText::anchor()
{
    // Read first and written back last, so the position is the same afterwards whatever the new
    // reference point does to it.
    const engine::Point position = text_->position();
    text_->setReferencePoint(referencePoint_);
    text_->setPosition(position);
}

} // namespace zq
