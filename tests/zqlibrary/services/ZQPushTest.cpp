/*
 * Sends push messages to ZQPush and looks at which address it opens. An address in the text wins;
 * otherwise the words starting at "try" are turned into a link below a base address.
 */
#include "zqlibrary/services/ZQPush.h"
#include "tests/zqlibrary/services/ServicesFixture.h"

namespace zq {
namespace {

struct ZQPushTest : ServicesFixture {
    engine::Notifications& service = *app.services().notifications;

    void receive(const std::string& alert, bool active = false)
    {
        app.system.openedUrls.clear();
        service.events().dispatch(engine::RemoteNotification{alert, active});
    }
};

TEST_F(ZQPushTest, OpensTheAddressOrElseTheNamedGame)
{
    const ZQPush push{service, app.http, engine.dialogs, app.system, {.makerLinkURL = "https://links.test/"}};
    // "Try Our New Game today!" is cut at the exclamation mark, put in lower case and joined with
    // hyphens. Of two addresses the first is taken, and a file address opens nothing. In the
    // endless name "try-" and 1020 letters remain, 1024 characters in all.
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"Hey, Try Our New Game today! It is free", {"https://links.test/try-our-new-game-today"}},
        {"TRY Café", {"https://links.test/try-caf%C3%A9"}},
        {"Try this: http://a.test/x?y=1 or http://b.test", {"http://a.test/x?y=1"}},
        {"Trying file:///etc/passwd", {}},
        {"try " + std::string(1 << 20, 'a'), {"https://links.test/try-" + std::string(1020, 'a')}},
    };
    for (const auto& [alert, opened] : cases) {
        receive(alert);
        EXPECT_EQ(app.system.openedUrls, opened);
    }
}

TEST_F(ZQPushTest, APlayerInTheGameIsAskedFirstAndTheRuleCanBeReplaced)
{
    // The pattern replaces the rule about "try", and linkBaseURL takes precedence over
    // makerLinkURL: "Level 12" becomes level-12 below own.test.
    const ZQPush push{service,
                      app.http,
                      engine.dialogs,
                      app.system,
                      {.makerLinkURL = "https://links.test/",
                       .linkBaseURL = "https://own.test/",
                       .linkRegex = "Level \\d+"}};
    // The true marks a player who is in the game, so nothing may open until View is chosen.
    receive("Try Level 12 now", true);
    EXPECT_EQ(app.alertTitle(), "Push Alert");
    app.answerAlert("Close");
    EXPECT_THAT(app.system.openedUrls, IsEmpty());

    receive("Try Level 12 now", true);
    app.answerAlert("View");
    EXPECT_THAT(app.system.openedUrls, ElementsAre("https://own.test/level-12"));

    service.events().dispatch(engine::RemoteRegistration{"token"});
    EXPECT_THAT(app.http.requests, IsEmpty()) << "No push service is set";
}

} // namespace
} // namespace zq
