/*
 * Checks the text browser in two layers. WebPage::parse() turns HTML into a title and blocks of
 * text, some with a link; TextBrowser asks its callback about an address, loads it and shows the
 * blocks. The fixture records the addresses asked for and the error codes, and the tests answer
 * the requests by hand. Large and malformed pages check that the work stays bounded.
 */
#include "desktop/services/TextBrowser.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using testing::ElementsAre;

// Only the first # in each copy becomes its number: "a# " three times gives "a0 a1 a2 ".
std::string repeated(const std::string& text, int count)
{
    std::string result;
    for (int number = 0; number < count; ++number) {
        std::string copy = text;
        if (const auto mark = copy.find('#'); mark != std::string::npos)
            copy.replace(mark, 1, std::to_string(number));
        result += copy;
    }
    return result;
}

struct TextBrowserTest : testing::Test {
    test::Harness app;
    TextBrowser browser{app.engine()};
    std::vector<std::string> asked;
    std::vector<int> errors;

    void open(const std::string& address = "http://site.test/games/")
    {
        browser.open({0, 44, 480, 320}, address, {.urlRequest = [this](const auto& request) {
                         if (request.error)
                             errors.push_back(request.error->code);
                         else
                             asked.push_back(request.url);
                         // An address that contains "refused" is turned down, so a test can steer
                         // this by its links.
                         return request.url.find("refused") == std::string::npos;
                     }});
        app.advance();
    }
};

// Runs of blanks become one, and style and script text is dropped. A br splits ordinary text but
// is only a blank inside a link. A picture gives its alt text, and a link without text shows its
// address.
TEST(WebPage, HoldsTheTitleTheTextAndTheLinks)
{
    const auto page = WebPage::parse(R"(<title> Our
        games </title><style>p {}</style><script>run("<p>")</script>
        <h1>Fish &amp; <i>chips</i></h1><p>One <b>bold</b>  word<br>Next
        <a href="/a?x=1&amp;y=2"><img alt="Icon"><span>Game</span><br>A</a><a href="b"></a><!-- no -->)");
    EXPECT_EQ(page->title, "Our games");
    using Block = WebPage::Block;
    EXPECT_THAT(page->blocks, ElementsAre(Block{"Fish & chips", true}, Block{"One bold word"}, Block{"Next"},
                                          Block{"Icon Game A", false, "/a?x=1&y=2"}, Block{"b", false, "b"}));
}

TEST(WebPage, TheStartOfALongOrdinaryPageIsRead)
{
    const auto page = WebPage::parse(
        "<style>" + std::string(100'000, 'x') + "</style>" +
        repeated("<div class='game' id='g#' style='a: b'><a href='/game' class='c' rel='d' title='e'>"
                 "<img src='a.png' alt='Game' width='9' height='9'></a></div>",
                 1000));
    ASSERT_TRUE(page);
    EXPECT_GE(page->blocks.size(), 100);
}

// The first tag has 10,000 different attribute names; the second has 2001, with z repeated 50,000
// times.
TEST(WebPage, ATagThatWouldTakeLongToReadIsGivenUp)
{
    EXPECT_FALSE(WebPage::parse("<p " + repeated("a# ", 10'000) + ">"));
    EXPECT_FALSE(WebPage::parse("<p " + repeated("a# ", 2000) + repeated("z ", 50'000) + ">"));
}

TEST_F(TextBrowserTest, AsksBeforeEachLoadAndFollowsRelativeLinks)
{
    open();
    app.http.answer("site.test", {.status = 200,
                                  .body = "<a href='../refused'>No</a><a href='two'>Yes</a>",
                                  .url = "http://moved.test/new/"});
    app.tap("No");
    EXPECT_EQ(app.http.openCount(), 0);
    app.tap("Yes");
    app.http.answer("http://moved.test/new/two", 200, "Second page");

    EXPECT_THAT(app.texts(), ElementsAre("Second page"));
    EXPECT_THAT(asked, ElementsAre("http://site.test/games/", "http://moved.test/new/",
                                   "http://moved.test/refused", "http://moved.test/new/two"));
}

TEST_F(TextBrowserTest, ALinkWithinThePageLoadsNothingAndBlanksAroundOneDoNotCount)
{
    open("http://site.test/games/list.html");
    app.http.answer("site.test", 200, "<a href='#top'>Up</a><a href=' http://other.test/a\n'>Away</a>");
    app.tap("Up");
    app.tap("Away");
    EXPECT_THAT(asked, ElementsAre("http://site.test/games/list.html", "http://other.test/a"));
}

// repeated() turns the # into 0 to 7, so these links lead to real addresses. Following one would
// add a second entry to asked.
TEST_F(TextBrowserTest, ADragScrollsAndFollowsNoLink)
{
    open();
    app.http.answer("site.test", 200, repeated("<a href='#'>Link</a>", 8) + "<p>The end");
    EXPECT_FALSE(app.shows("The end"));
    app.drag({240, 290}, {240, 60});
    EXPECT_TRUE(app.shows("The end"));
    EXPECT_EQ(asked.size(), 1);
}

// An empty address, a lost connection and status 500 all report -1009, and the file address
// reports -1002. Only the second and third calls send a request.
TEST_F(TextBrowserTest, ReportsWhatItCannotLoadAndFetchesNoFile)
{
    open("");
    open();
    app.http.fail("site.test");
    open();
    app.http.answer("site.test", 500, "Broken");
    open("file:///etc/passwd");
    EXPECT_THAT(errors, ElementsAre(-1009, -1009, -1009, -1002));
    EXPECT_EQ(app.http.requests.size(), 2);
}

TEST_F(TextBrowserTest, ClosingAbandonsTheLoadAndLeavesNothing)
{
    const auto before = app.census();
    open();
    browser.close();
    app.advance();
    EXPECT_EQ(app.http.openCount(), 0);
    EXPECT_EQ(app.census(), before);
}

// The unclosed b tags matter because an HTML parser reopens them in each later paragraph: 700
// times 700 would make 490,000 elements, and the differing ids keep them from being merged as
// equal. The last page needs its length of 8, since it holds a zero byte.
TEST_F(TextBrowserTest, HostilePagesShowOnlyALittleOrAreAnError)
{
    const std::string pages[]{
        repeated("<div>", 200'000),
        std::string(4 << 20, 'W'),
        repeated("<p>Line #", 100'000),
        "<p>" + repeated("<b id=#>", 700) + repeated("<p>x", 700),
        "<p " + repeated("a# ", 50'000) + ">",
        "<table><SVG><foreignObject><![CDATA[x]]>x",
        "<table><math><th><mi><select></table>",
        std::string{"\xFF\xC3<\0p>\xE2\x82", 8},
    };
    for (const std::string& page : pages) {
        open();
        app.http.answer("site.test", 200, page);
        EXPECT_LT(app.census().objects, 3000) << page.substr(0, 20);
        // Drawing the page puts its layout and text through the renderer too.
        app.screenshot(app.files.pathOf({"page.png"}));
    }
}

} // namespace
} // namespace desktop
