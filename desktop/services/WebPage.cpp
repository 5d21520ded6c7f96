#include "desktop/services/WebPage.h"

#include "engine/services/OutsideInput.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <memory_resource>
#include <regex>
#include <span>
#include <utility>

namespace desktop {
namespace {

constexpr std::size_t kMostHtmlBytes = 128 << 10;
constexpr int kMostTags = 600;
constexpr int kDeepestNesting = 200;
constexpr std::size_t kMostTextBytes = 12'000;
constexpr std::size_t kLongestTitle = 200;

constexpr GumboTag kUnreadTags[]{GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_IFRAME, GUMBO_TAG_SELECT,
                                 GUMBO_TAG_TEXTAREA};
constexpr GumboTag kHeadingTags[]{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                                  GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr GumboTag kInlineTags[]{GUMBO_TAG_A,   GUMBO_TAG_ABBR,  GUMBO_TAG_B,    GUMBO_TAG_CODE,
                                 GUMBO_TAG_EM,  GUMBO_TAG_FONT,  GUMBO_TAG_I,    GUMBO_TAG_MARK,
                                 GUMBO_TAG_S,   GUMBO_TAG_SMALL, GUMBO_TAG_SPAN, GUMBO_TAG_STRONG,
                                 GUMBO_TAG_SUB, GUMBO_TAG_SUP,   GUMBO_TAG_U};

bool isAmong(GumboTag tag, std::span<const GumboTag> tags)
{
    return std::ranges::find(tags, tag) != tags.end();
}

/// The parser's time grows with the number of open tags times the length of the page.
std::string_view startOf(std::string_view html)
{
    html = engine::shortened(html, kMostHtmlBytes);
    int tags = 0;
    return {html.begin(), std::ranges::find_if(html, [&](char c) { return c == '<' && ++tags > kMostTags; })};
}

/// Gumbo aborts on some misplaced SVG and MathML. Under other names they are ordinary elements.
std::string withoutForeignElements(std::string_view html)
{
    return std::regex_replace(std::string{html}, std::regex{"(</?)(svg|math)", std::regex::icase}, "$1x-$2");
}

/// Parses within a budget of memory, because misnested tags can multiply into millions of nodes. It
/// bounds the time too, as long as Gumbo records errors: a repeated attribute allocates nothing else.
/// The tree lives as long as this does.
class Parser {
public:
    /// Null when the budget runs out.
    const GumboNode* parse(std::string_view html)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = allocate;
        options.deallocator = [](void*, void*) {};
        options.userdata = this;
        // Gumbo has no way to stop, and as it is C, a jump out of it skips no destructor.
        if (setjmp(overBudget_) != 0)
            return nullptr;
        return gumbo_parse_with_options(&options, html.data(), html.size())->root;
    }

private:
    static constexpr std::size_t kBudget = 3 << 20;
    /// Added for each allocation, so that the budget bounds their number too.
    static constexpr std::size_t kSurcharge = 128;

    static void* allocate(void* self, std::size_t bytes)
    {
        auto& parser = *static_cast<Parser*>(self);
        parser.spent_ += bytes + kSurcharge;
        if (parser.spent_ > kBudget)
            std::longjmp(parser.overBudget_, 1);
        return parser.memory_.allocate(std::max<std::size_t>(bytes, 1));
    }

    std::pmr::monotonic_buffer_resource memory_;
    std::size_t spent_ = 0;
    std::jmp_buf overBudget_{};
};

/// Adds text as a browser shows it: a run of white space is one blank, and none stands first.
void appendWords(std::string& words, std::string_view text)
{
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) > ' ')
            words += byte;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
}

std::string trimmed(std::string_view words, std::size_t bytes)
{
    words = engine::shortened(words, bytes);
    return std::string{words.substr(0, words.find_last_not_of(' ') + 1)};
}

/// Without the white space around it.
std::optional<std::string> attributeOf(const GumboElement& element, const char* name)
{
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    if (!attribute)
        return std::nullopt;
    std::string words;
    appendWords(words, attribute->value);
    return trimmed(words, words.size());
}

/// Walks the tree and cuts its text into blocks. All that is inside a link makes one block.
class Reader {
public:
    WebPage read(const GumboNode& root) &&
    {
        visit(root, 0);
        return std::move(page_);
    }

private:
    void visit(const GumboNode& node, int depth)
    {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            appendWords(words_, node.v.text.text);
        else if (node.type == GUMBO_NODE_ELEMENT && depth < kDeepestNesting)
            visitElement(node.v.element, depth);
    }

    void visitElement(const GumboElement& element, int depth)
    {
        if (isAmong(element.tag, kUnreadTags))
            return;
        const auto link = element.tag == GUMBO_TAG_A && !link_ ? attributeOf(element, "href") : std::nullopt;
        if (element.tag == GUMBO_TAG_TITLE) {
            endBlock();
            visitChildren(element, depth);
            if (page_.title.empty())
                page_.title = trimmed(words_, kLongestTitle);
            words_.clear();
        } else if (element.tag == GUMBO_TAG_IMG) {
            appendWords(words_, ' ' + attributeOf(element, "alt").value_or("") + ' ');
        } else if (link) {
            visitLink(element, *link, depth);
        } else if (isAmong(element.tag, kInlineTags)) {
            visitChildren(element, depth);
        } else {
            breakLine();
            const bool wasInHeading =
                std::exchange(inHeading_, inHeading_ || isAmong(element.tag, kHeadingTags));
            visitChildren(element, depth);
            breakLine();
            inHeading_ = wasInHeading;
        }
    }

    void visitLink(const GumboElement& element, const std::string& link, int depth)
    {
        endBlock();
        link_ = link;
        visitChildren(element, depth);
        if (words_.empty())
            appendWords(words_, link);
        endBlock();
        link_.reset();
    }

    void visitChildren(const GumboElement& element, int depth)
    {
        for (const void* child : std::span{element.children.data, element.children.length})
            visit(*static_cast<const GumboNode*>(child), depth + 1);
    }

    void breakLine()
    {
        if (link_)
            appendWords(words_, " ");
        else
            endBlock();
    }

    void endBlock()
    {
        std::string text = trimmed(std::exchange(words_, {}), room_);
        room_ -= text.size();
        if (!text.empty())
            page_.blocks.push_back({std::move(text), inHeading_, link_});
    }

    WebPage page_;
    std::string words_;
    std::size_t room_ = kMostTextBytes;
    bool inHeading_ = false;
    std::optional<std::string> link_;
};

} // namespace

std::optional<WebPage> WebPage::parse(std::string_view html)
{
    const std::string source = withoutForeignElements(startOf(html));
    Parser parser;
    const GumboNode* root = parser.parse(source);
    return root ? std::optional{Reader{}.read(*root)} : std::nullopt;
}

} // namespace desktop
