#include "engine/display/BitmapFont.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {

/// One line of a description: `tag name=value name="a quoted value"`.
class Record {
public:
    Record(const std::string& line, int lineNumber) : lineNumber_{lineNumber}
    {
        std::istringstream words{line};
        words >> tag_;
        // A backslash is no escape here: it parts the folders of some file names.
        for (std::string name, value;
             std::getline(words >> std::ws, name, '=') && words >> std::quoted(value, '"', '\0');)
            fields_[name] = value;
    }

    [[nodiscard]] const std::string& tag() const { return tag_; }

    [[nodiscard]] const std::string& text(const std::string& name) const
    {
        const auto found = fields_.find(name);
        expect(found != fields_.end(), name + " is missing");
        return found->second;
    }

    [[nodiscard]] int number(const std::string& name) const
    {
        const std::string& digits = text(name);
        const char* const end = digits.data() + digits.size();
        int value = 0;
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        expect(error == std::errc{} && stop == end, name + " is not a whole number");
        return value;
    }

    [[nodiscard]] char32_t character(const std::string& name) const
    {
        return static_cast<char32_t>(number(name));
    }

    template <typename Pair>
    [[nodiscard]] Pair pair(const std::string& first, const std::string& second) const
    {
        return {static_cast<double>(number(first)), static_cast<double>(number(second))};
    }

    void expect(bool condition, std::string_view problem) const
    {
        if (!condition)
            throw Error{fmt::format("Line {} of the bitmap font: {}", lineNumber_, problem)};
    }

private:
    int lineNumber_;
    std::string tag_;
    std::map<std::string, std::string> fields_;
};

BitmapFont::Glyph readGlyph(const Record& record, const std::map<int, Picture>& pages, Size pageSize)
{
    const auto page = pages.find(record.number("page"));
    record.expect(page != pages.end(), "the page is unknown");
    record.expect(pageSize.width > 0 && pageSize.height > 0, "the pages have no size");

    // The page may have been loaded in a finer variant than the one that is described.
    const auto& [texture, pixels] = page->second;
    const Transform toTexture{.xAxis = {pixels.width() / pageSize.width, 0},
                              .yAxis = {0, pixels.height() / pageSize.height},
                              .origin = pixels.topLeft()};
    const auto size = record.pair<Size>("width", "height");
    return {.picture = {texture, toTexture.apply(Bounds::at(record.pair<Point>("x", "y"), size))},
            .area = Bounds::at(record.pair<Point>("xoffset", "yoffset"), size),
            .advance = static_cast<double>(record.number("xadvance"))};
}

} // namespace

BitmapFont::BitmapFont(std::string_view description, const PageLoader& loadPage)
{
    std::map<int, Picture> pages;
    Size pageSize;

    std::istringstream lines{std::string{description}};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        const Record record{line, ++lineNumber};
        if (record.tag() == "common") {
            lineHeight_ = record.number("lineHeight");
            pageSize = record.pair<Size>("scaleW", "scaleH");
        } else if (record.tag() == "page") {
            pages[record.number("id")] = loadPage(record.text("file"));
        } else if (record.tag() == "char") {
            glyphs_[record.character("id")] = readGlyph(record, pages, pageSize);
        } else if (record.tag() == "kerning") {
            kernings_[{record.character("first"), record.character("second")}] = record.number("amount");
        }
    }
    require(!glyphs_.empty(), "The bitmap font has no characters");
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const
{
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const
{
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

} // namespace engine
