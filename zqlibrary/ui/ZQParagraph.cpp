/*
 * Breaks a text into lines at its blanks and stacks one text object per line, each a line height
 * below the last. The lines are also joined into text_, with their trailing blanks.
 */
#include "zqlibrary/ui/ZQParagraph.h"

#include "zqlibrary/ui/ZQAnchoredText.h"

#include <sstream>
#include <vector>

namespace zq {

namespace {

/// Every word keeps a blank after it, which counts towards the limit.
std::vector<std::string> breakIntoLines(std::string_view text, std::size_t lineLimit)
{
    // A leading blank would otherwise be read as an empty word and indent the first line.
    if (text.starts_with(' '))
        text.remove_prefix(1);

    std::vector<std::string> lines(1);
    std::istringstream words{std::string{text}};
    for (std::string word; std::getline(words, word, ' ');) {
        const bool isBreak = word == "\n";
        // The blank after the new word is not counted yet. At a limit of 10, "hello " takes "word"
        // (6 + 4) but not "world" (6 + 5). Words are never split.
        if (isBreak || lines.back().size() + word.size() > lineLimit)
            lines.emplace_back();
        if (!isBreak)
            lines.back() += word + ' ';
    }
    return lines;
}

} // namespace

ZQParagraph::ZQParagraph(const engine::Resources& resources, std::string_view text, std::size_t lineLimit,
                         const Options& options)
{
    const engine::Font font = resources.font(options.font, options.size);
    const engine::Color opaque{options.color.red, options.color.green, options.color.blue};
    double y = 0;
    for (const std::string& line : breakIntoLines(text, lineLimit)) {
        // Added before the line is placed: size 20 and line height 1.5 put the first two lines at
        // 30 and 60.
        y += options.size * options.lineHeight;
        auto& shown = add<engine::Text>(line, font, engine::TextOptions{.color = opaque});
        shown.setReferencePoint(referencePointOf(options.align));
        shown.setPosition({0, y});
        text_ += line;
    }
}

} // namespace zq
