/*
 * Shows a web page as a column of text and link buttons in a scroll view. `load` asks the listener
 * and fetches, `onResponse` parses, and `show` replaces the contents; a released link goes through
 * `follow` back to `load`. `loading_` holds the pending timer or request, and `view_` is weak, so
 * it is checked wherever the pop-up may have closed in the meantime.
 */
#include "desktop/services/TextBrowser.h"

#include "engine/Engine.h"
#include "engine/core/Url.h"
#include "engine/display/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <fmt/core.h>

#include <memory>
#include <utility>

namespace desktop {
namespace {

using engine::Text;

constexpr double kMargin = 16;
constexpr double kGap = 8;
constexpr double kLinkPadding = 10;

struct Style {
    std::string_view font;
    double size;
    engine::Color color;
};

constexpr Style kTitle{engine::kSystemFontBold, 20, {28, 30, 38}};
constexpr Style kHeading{engine::kSystemFontBold, 15, {28, 30, 38}};
constexpr Style kBody{engine::kSystemFont, 13, {66, 70, 84}};
constexpr Style kLink{engine::kSystemFontBold, 13, {22, 78, 168}};

/// Paragraphs and links, one below the other.
class Column : public engine::Group {
public:
    Column(const engine::Resources& resources, double width) : resources_{resources}, width_{width} {}

    void addText(const std::string& words, const Style& style) { append(makeText(words, style, width_)); }

    void addLink(const std::string& words, std::function<void(const engine::Button::Event&)> onRelease)
    {
        // The padding comes off both sides: in a column 300 wide the text gets 280, and the button
        // is 300 wide and 20 higher than the text.
        auto text = makeText(words, kLink, width_ - 2 * kLinkPadding);
        auto button = std::make_unique<engine::Button>(
            engine::Button::Options{.size = {width_, text->height() + 2 * kLinkPadding},
                                    .callbacks = {.onRelease = std::move(onRelease)}});
        button->insert(std::move(text));
        append(std::move(button));
    }

private:
    [[nodiscard]] std::unique_ptr<Text> makeText(const std::string& words, const Style& style,
                                                 double width) const
    {
        return std::make_unique<Text>(words, resources_.font(style.font, style.size),
                                      engine::TextOptions{style.color, engine::Size{width, 0}});
    }

    void append(std::unique_ptr<engine::DisplayObject> row)
    {
        // This must be set first, so that the position is the row's upper left corner. Rows 20 and
        // 30 high start at 0 and 28, and the next at 66.
        row->setReferencePoint(engine::ReferencePoint::topLeft);
        bottom_ += insert(std::move(row), {0, bottom_}).height() + kGap;
    }

    const engine::Resources& resources_;
    double width_;
    double bottom_ = 0;
};

} // namespace

void TextBrowser::open(const engine::Bounds& frame, const std::string& address, Options options)
{
    close();
    frame_ = frame;
    options_ = std::move(options);
    view_ = engine_.dialogs.serviceLayer().add<engine::Group>();
    view_->setId("webPopup");
    show({.blocks = {{"Loading..."}}}, address);
    // The load starts from a timer, so the listener is not asked from within `open`.
    loading_ = engine_.timers.after({}, [this, address] { load(address); });
}

void TextBrowser::close()
{
    loading_.reset();
    if (view_)
        view_->removeSelf();
}

void TextBrowser::follow(const std::string& link)
{
    // A place within the page is on show already.
    if (link.starts_with('#'))
        return;
    // A link that is no address, such as "game:close", may still mean something to the listener.
    const auto url = engine::Url::parse(link.empty() ? shownAddress_ : link, shownAddress_);
    // An empty link has been replaced by the shown address, so it loads the page again.
    load(url ? url->text : link);
}

void TextBrowser::load(const std::string& address)
{
    if (address.empty())
        return fail(address, {kNoConnection, "This page is not set up: it has no address."});
    // The listener is asked before the check for a web address, so that it can act on an address
    // of its own and refuse the load.
    if (!ask({address}))
        return;
    if (const auto url = engine::Url::parse(address); !url || !url->isWeb())
        return fail(address, {kUnsupportedUrl, "This link does not lead to a web page."});
    loading_ = engine_.http.request({.url = address},
                                    [this, address](const auto& response) { onResponse(address, response); });
}

void TextBrowser::onResponse(const std::string& address, const engine::HttpResponse& response)
{
    if (response.error)
        return fail(address, {kNoConnection, "The page could not be reached."});
    const std::string source = response.url.empty() ? address : response.url;
    // `load` has already parsed this address, so the result cannot be empty. The listener has
    // agreed to it too, and only a page that came from elsewhere needs a second consent.
    const bool redirected = engine::Url::parse(address)->text != source;
    if (redirected && !ask({source}))
        return;
    if (!response.succeeded())
        return fail(source, {kNoConnection, fmt::format("The page is not available ({}).", response.status)});
    if (const auto page = WebPage::parse(response.body))
        show(*page, source);
    else
        fail(source, {kNoConnection, "The page could not be read."});
}

void TextBrowser::show(const WebPage& page, const std::string& address)
{
    if (!view_)
        return;
    // Relative links are resolved against this, which after a redirect is the final address.
    shownAddress_ = address;
    auto column = std::make_unique<Column>(engine_.resources, frame_.width() - 2 * kMargin);
    if (!page.title.empty())
        column->addText(page.title, kTitle);
    for (const WebPage::Block& block : page.blocks) {
        if (!block.link) {
            column->addText(block.text, block.isHeading ? kHeading : kBody);
            continue;
        }
        column->addLink(block.text,
                        [this, link = *block.link](const engine::Button::Event&) { follow(link); });
    }

    view_->removeChildren();
    // With a frame 320 wide the column gets 288, and a column 500 high makes a scroll height of
    // 532.
    const engine::Size scrollSize{frame_.width(), column->height() + 2 * kMargin};
    auto& scrollView = view_->add<engine::ScrollView>(
        engine_.bus, engine::ScrollView::Options{.frame = frame_,
                                                 .scrollSize = scrollSize,
                                                 .hideBackground = !options_.hasBackground});
    scrollView.content().insert(std::move(column), {kMargin, kMargin});
}

void TextBrowser::fail(const std::string& address, LoadError error)
{
    // The message is shown before the listener hears of the error, since the listener may close
    // the pop-up. Nothing is left to load, so its answer is ignored.
    show({.blocks = {{error.message}}}, address);
    ask({address, std::move(error)});
}

bool TextBrowser::ask(const UrlRequest& request)
{
    // Copies, since the listener may close the pop-up or open another.
    const auto view = view_;
    const auto listener = options_.urlRequest;
    // Without a listener the answer is yes. `view` is tested again after the call: if the listener
    // has closed or replaced the pop-up, the old view is gone and the caller stops, leaving a new
    // pop-up alone.
    return view && (!listener || listener(request)) && view;
}

} // namespace desktop
