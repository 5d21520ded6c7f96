/*
 * Checks the desktop's local services against in-memory files: which settings file is read, how a
 * bad one fails, and how the analytics log is trimmed.
 */
#include "desktop/services/LocalServices.h"

#include "engine/core/Error.h"
#include "tests/support/Harness.h"

#include <gmock/gmock.h>

namespace desktop {
namespace {

using testing::HasSubstr;

TEST(LocalServices, AGivenServicesFileHoldsOverTheOneInTheDocuments)
{
    test::Harness app;
    app.files.put("services.json", R"({"a": {"b": "documents"}})");
    app.files.put("given.json", R"({"a": {"b": "given", "empty": "", "null": null}})");
    EXPECT_EQ(LocalServices{app.engine()}.services().settings->find("a.b"), "documents");

    LocalServices given{app.engine(), app.files.pathOf({"given.json"})};
    EXPECT_EQ(given.services().settings->find("a.b"), "given");
    // An object, an empty string, a null and a missing key all count as unset.
    for (const auto* unset : {"a", "a.empty", "a.null", "b"})
        EXPECT_FALSE(given.services().settings->find(unset)) << unset;
}

TEST(LocalServices, ABadServicesFileIsAnErrorThatNamesItAndQuotesNoValue)
{
    test::Harness app;
    const auto launch = [&] { LocalServices{app.engine(), app.files.pathOf({"given.json"})}; };
    const auto failsClearly =
        testing::ThrowsMessage<engine::Error>(AllOf(HasSubstr("given.json"), Not(HasSubstr("SECRET"))));

    // The file has not been put yet, so this is the missing one; the loop then tries an empty
    // text, a cut-off one, a root that is no object and a value that is a list.
    EXPECT_THAT(launch, failsClearly);
    for (const auto* text : {"", R"({"key": "SECRET)", R"(["SECRET"])", R"({"key": ["SECRET"]})"}) {
        app.files.put("given.json", text);
        EXPECT_THAT(launch, failsClearly) << text;
    }
}

TEST(LocalServices, TheAnalyticsLogKeepsTheNewestWholeLinesWithinItsBound)
{
    test::FakeFiles files;
    const std::string name(200, 'x');
    // A new log object for each event, then one object for a further thousand: the bound must hold
    // both across launches and within one.
    for (int event = 0; event < 1000; ++event)
        LocalAnalytics{files}.logEvent(name);
    LocalAnalytics analytics{files};
    for (int event = 0; event < 1000; ++event)
        analytics.logEvent(name);
    // The line break becomes a space, so that one event stays one line.
    analytics.logEvent("the\nlast");

    const auto log = files.get("analytics.log");
    EXPECT_LE(log.size(), LocalAnalytics::kMaxSize);
    // A cut in mid-line would leave fewer than 200 letters before the first line break.
    EXPECT_TRUE(log.starts_with(name + '\n'));
    EXPECT_TRUE(log.ends_with("x\nthe last\n"));
}

} // namespace
} // namespace desktop
