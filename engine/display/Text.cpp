#include "engine/display/Text.h"

#include "engine/display/Painter.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// No line is longer than this many bytes, which bounds the cost of wrapping a huge word.
constexpr std::size_t kLongestLine = 512;

std::size_t nextCharacter(std::string_view text, std::size_t at)
{
    constexpr unsigned kMarkBits = 0xC0;
    constexpr unsigned kContinuationMark = 0x80;
    do
        ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & kMarkBits) == kContinuationMark);
    return at;
}

bool fits(std::string_view text, std::size_t length, const Typeface& typeface, double width)
{
    return length <= kLongestLine && typeface.width(text.substr(0, length)) <= width;
}

/// How many bytes go on the next line: whole words if one fits. Otherwise the word is too long for
/// any line, and it breaks after its last slash that fits, so that a path keeps its names whole;
/// within a name only when that name alone is too long. At least a character goes on the line.
std::size_t fittingLength(std::string_view text, const Typeface& typeface, double width)
{
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t wordEnd =
            std::min(text.find(' ', text.find_first_not_of(' ', length)), text.size());
        if (!fits(text, wordEnd, typeface, width))
            break;
        length = wordEnd;
    }
    if (length > 0 || text.empty())
        return length;

    // A slash that begins the word has no name before it to end the line with.
    const std::size_t wordStart = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    for (std::size_t slash = text.find('/', wordStart + 1);
         slash < wordEnd && fits(text, slash + 1, typeface, width); slash = text.find('/', slash + 1))
        length = slash + 1;
    if (length > 0)
        return length;

    length = nextCharacter(text, 0);
    while (length < text.size() && fits(text, nextCharacter(text, length), typeface, width))
        length = nextCharacter(text, length);
    return length;
}

/// The same for what is left of a path: as many of its names as fit, each with the slash that ends
/// it, whatever blanks they hold. A name too long for any line alone breaks as words do.
std::size_t fittingPathLength(std::string_view path, const Typeface& typeface, double width)
{
    const auto nameEnd = [&](std::size_t from) {
        const std::size_t slash = path.find('/', from);
        return slash == std::string_view::npos ? path.size() : slash + 1;
    };
    // The slash that begins a path ends no name.
    std::size_t end = nameEnd(1);
    if (!fits(path, end, typeface, width))
        return fittingLength(path.substr(0, end), typeface, width);
    std::size_t length = end;
    while (length < path.size() && fits(path, end = nameEnd(length), typeface, width))
        length = end;
    return length;
}

/// A width of 0 breaks at line feeds only. A line that begins with a slash is a path.
std::vector<std::string_view> breakLines(std::string_view text, const Typeface& typeface, double width)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view rest = text.substr(start, text.find('\n', start) - start);
        start += rest.size() + 1;
        const auto fitting = rest.starts_with('/') ? fittingPathLength : fittingLength;
        do {
            const std::size_t length = width > 0 ? fitting(rest, typeface, width) : rest.size();
            lines.push_back(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

/// Blanks at its ends would push a centred line off the centre.
std::string_view withoutOuterBlanks(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

double shareOfSlack(TextAlign align)
{
    return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5 : 1;
}

} // namespace

Text::Text(std::string text, Font font, const TextOptions& options)
    : text_{std::move(text)}, font_{std::move(font)}, options_{options}
{
    layOut();
}

void Text::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
    invalidate();
}

std::vector<std::string> Text::lines() const
{
    std::vector<std::string> lines(lines_.size());
    std::ranges::transform(lines_, lines.begin(), &Line::text);
    return lines;
}

void Text::layOut()
{
    const Size box = options_.box.value_or(Size{});
    double widest = 0;
    lines_.clear();
    for (std::string_view line : breakLines(text_, *font_.typeface, box.width * font_.density)) {
        if (options_.align == TextAlign::center)
            line = withoutOuterBlanks(line);
        lines_.push_back({std::string{line}, font_.typeface->width(line) / font_.density});
        widest = std::max(widest, lines_.back().width);
    }
    block_ = {box.width > 0 ? box.width : widest,
              box.height > 0 ? box.height : static_cast<double>(lines_.size()) * lineHeight()};
}

double Text::lineHeight() const
{
    return font_.typeface->lineHeight() / font_.density;
}

std::size_t Text::shownLines() const
{
    constexpr double kRounding = 0.01;
    const auto fitting = static_cast<std::size_t>(block_.height / lineHeight() + kRounding);
    return std::clamp<std::size_t>(fitting, 1, lines_.size());
}

std::optional<Bounds> Text::boundsUnder(const Transform& transform) const
{
    return transform.apply(Bounds::around({}, block_));
}

void Text::paint(const Painter& painter) const
{
    const Point corner = Bounds::around({}, block_).topLeft();
    const double height = lineHeight();
    for (std::size_t index = 0, count = shownLines(); index < count; ++index) {
        const Line& line = lines_[index];
        const Point place = corner + Point{(block_.width - line.width) * shareOfSlack(options_.align),
                                           static_cast<double>(index) * height};
        if (painter.isCulled(Bounds::at(place, {line.width, height})))
            continue;
        if (!line.texture)
            line.texture = font_.typeface->rasterise(line.text);
        if (const auto& texture = *line.texture) {
            const Size pixels = texture->pixelSize();
            painter.drawPicture(*texture, Bounds::at({}, pixels),
                                Bounds::at(place, pixels * (1 / font_.density)), options_.color);
        }
    }
}

} // namespace engine
