/*
 * Checks how one connection probe serves several callers and where web popups end up. The fixture
 * is itself the engine::WebPopup handed to ZQInternet, so popup calls that reach the platform and
 * callbacks from executeIfInternet land in the same log, in order. HTTP requests stay open until a
 * test answers them, which lets callers queue up first.
 */
#include "zqlibrary/extras/ZQInternet.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kProbe[] = "http://probe.example.com/";
constexpr engine::Bounds kFrame{10, 20, 210, 120};

struct ZQInternetTest : testing::Test, engine::WebPopup {
    test::Harness app;
    std::vector<std::string> log;

    void open(const engine::Bounds& frame, const std::string& address, Options options) override
    {
        EXPECT_EQ(frame, kFrame);
        EXPECT_FALSE(options.hasBackground);
        log.push_back("open " + address);
    }
    void close() override { log.emplace_back("close"); }

    std::optional<bool> ask(ZQInternet& internet, const std::string& who)
    {
        // The callbacks hold who by value because they may run long after ask has returned.
        return internet.executeIfInternet([this, who] { log.push_back(who + " online"); },
                                          [this, who] { log.push_back(who + " offline"); });
    }
};

TEST_F(ZQInternetTest, EarlyCallsWaitForTheOneAnswerAndRunNewestFirst)
{
    // A 503 still counts as online, since a server had to be reached to send it; an error without
    // a status means offline.
    const std::pair<engine::HttpResponse, bool> cases[] = {
        {{.status = 200}, true}, {{.status = 503}, true}, {{.error = "Could not connect"}, false}};

    for (const auto& [response, online] : cases) {
        log.clear();
        app.http.requests.clear();
        ZQInternet internet{app.engine(), *this, {kProbe}};
        EXPECT_EQ(ask(internet, "first"), std::nullopt);
        EXPECT_EQ(ask(internet, "second"), std::nullopt);
        EXPECT_THAT(log, IsEmpty());

        app.http.answer(kProbe, response);
        // With the answer known, the call returns it and runs its callback at once, so late comes
        // after the two that waited.
        EXPECT_EQ(ask(internet, "late"), online);
        const std::string state = online ? " online" : " offline";
        EXPECT_THAT(log, ElementsAre("second" + state, "first" + state, "late" + state));
        EXPECT_EQ(app.http.requests.size(), 1);
    }
}

TEST_F(ZQInternetTest, WithoutAnAddressItIsOfflineAndContactsNobody)
{
    ZQInternet internet{app.engine(), *this, {}};
    ask(internet, "game");
    app.advance();
    EXPECT_EQ(internet.internet(), false);
    EXPECT_THAT(log, ElementsAre("game offline"));
    EXPECT_THAT(app.http.requests, IsEmpty());
}

TEST_F(ZQInternetTest, OnADeviceWebPagesGoToThePlatform)
{
    ZQInternet internet{app.engine(), *this, {}};
    engine::WebPopup& popup = internet;
    popup.open(kFrame, "page", {.hasBackground = false});
    EXPECT_THAT(app.all<engine::Rect>(), IsEmpty());
    popup.close();
    EXPECT_THAT(log, ElementsAre("open page", "close"));
}

TEST_F(ZQInternetTest, InASimulatorOneGreyRectangleStandsInForThem)
{
    ZQInternet internet{app.engine(), *this, {.simulator = true}};
    // The rectangle of this page must give way to the next one, or two would be found below.
    internet.openWebPopup({0, 0, 50, 50}, "earlier page");
    internet.openWebPopup(kFrame, "page");
    const auto shown = app.all<engine::Rect>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->contentBounds(), kFrame);
    EXPECT_EQ(shown[0]->fillColor(), (engine::Color{100, 100, 100}));

    // The first close takes the rectangle away and is not passed on. The second finds no
    // rectangle, so it reaches the platform and logs close.
    internet.closeWebPopup();
    EXPECT_THAT(app.all<engine::Rect>(), IsEmpty());
    EXPECT_THAT(log, IsEmpty());
    internet.closeWebPopup();
    EXPECT_THAT(log, ElementsAre("close"));
}

} // namespace
} // namespace zq
