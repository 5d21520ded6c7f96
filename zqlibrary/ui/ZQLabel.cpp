/*
 * Builds a line of text from stacked copies that share an anchor: the shadow, if wanted, goes in
 * first and the text last. setText rewrites them all, while setTextColor relies on that order to
 * find the text at the back.
 */
#include "zqlibrary/ui/ZQLabel.h"

#include "zqlibrary/ui/ZQEmboss.h"

namespace zq {

namespace {

double anchorX(const engine::Bounds& bounds, engine::TextAlign align)
{
    if (align == engine::TextAlign::center)
        return bounds.center().x;
    return align == engine::TextAlign::left ? bounds.left : bounds.right;
}

} // namespace

ZQLabel::ZQLabel(const engine::Resources& resources, const Options& options)
{
    if (!options.bounds)
        return;

    const engine::Font font = resources.font(options.font, options.size);
    const auto addCopy = [&](engine::Color color, double drop) {
        auto& copy = add<engine::Text>(options.text, font, engine::TextOptions{.color = color});
        copy.setPosition({anchorX(*options.bounds, options.align), options.bounds->top + drop});
        copies_.emplace_back(copy, referencePointOf(options.align));
    };
    // With a top edge at 40 and the default offset of 1, the shadow stands at 41 and the text at
    // 40.
    if (options.shadow)
        addCopy(shadowOf(options.textColor), options.shadowOffSetY);
    addCopy(options.textColor, 0);
}

void ZQLabel::setText(const std::string& text)
{
    for (ZQAnchoredText& copy : copies_)
        copy.setText(text);
}

void ZQLabel::setTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    // Without bounds there are no copies, and back() needs at least one.
    if (!copies_.empty())
        copies_.back().text().setColor({red, green, blue, alpha});
}

} // namespace zq
