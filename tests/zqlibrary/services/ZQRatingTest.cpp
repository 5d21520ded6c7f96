/*
 * Checks when ZQRating asks the player for a rating: at set values of an event, after a number of
 * uses, or after a number of days. Its state lives in the settings, which outlast the object, so a
 * test can launch again and see what was remembered. Putting the prompt off starts the counts
 * over, while agreeing to rate ends the prompts until a reset.
 */
#include "zqlibrary/services/ZQRating.h"
#include "engine/core/Error.h"
#include "tests/zqlibrary/services/ServicesFixture.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

struct ZQRatingTest : ServicesFixture {
    // Replaces any earlier object but keeps the settings, like a new start of the game. Changes to
    // config have to be made before this call.
    void launch() { rating.emplace(engine.bus, engine.dialogs, app.system, settings, android, config); }

    void resume()
    {
        app.suspend();
        app.resume();
    }

    /// Puts the prompt off, if it is on show.
    bool prompted()
    {
        const bool shown = app.alertTitle() == "Rate us";
        if (shown)
            app.answerAlert("Later");
        return shown;
    }

    ZQRatingConfig config{.title = "Rate us",
                          .rateButton = "Rate",
                          .rateLaterButton = "Later",
                          .androidURL = "market://details?id=game",
                          .iOSURL = "https://store.test/",
                          .customEvents = {{"won", {2, 5}}}};
    std::optional<ZQRating> rating;
};

TEST_F(ZQRatingTest, AnEventPromptsAtItsValuesAndStartsOverWhenPutOff)
{
    launch();
    // The second event prompts, and putting it off sets the count back to zero, so the fourth is
    // again a second one. The value 5 is not reached by counting.
    for (const bool due : {false, true, false, true}) {
        rating->logEvent("won");
        EXPECT_EQ(prompted(), due);
    }
    // A value passed in must equal one of the listed values; 6 does not prompt for having passed
    // 5.
    for (const int value : {3, 5, 6}) {
        rating->logEvent("won", value);
        EXPECT_EQ(prompted(), value == 5);
    }
    EXPECT_TRUE(settings.readJson(kZQRatingStatus).is_null());
}

TEST_F(ZQRatingTest, StartsAndResumesCountAsUses)
{
    config.usesToPrompt = 3;
    launch();
    engine.start();
    // The start is the first use, so the second resume is the third. After the prompt is put off,
    // three more resumes are needed.
    for (const bool due : {false, true, false, false, true}) {
        resume();
        EXPECT_EQ(prompted(), due);
    }
}

TEST_F(ZQRatingTest, DaysRunPastTheMonthAndPromptOnceHoweverOftenTheGameResumes)
{
    // Counted from 1 January, 40 days end on 10 February, so the day number cannot simply be
    // compared within the month.
    config.daysToPrompt = 40;
    launch();
    app.advance(std::chrono::days{40} - 1s);
    resume();
    EXPECT_FALSE(prompted());
    app.advance(1s);
    resume();
    // A second resume while the prompt is up must not line up another one behind it.
    resume();
    EXPECT_TRUE(prompted());
    resume();
    EXPECT_FALSE(prompted());
}

TEST_F(ZQRatingTest, RatingEndsThePromptsForGoodUnlessItIsReset)
{
    config.daysToPrompt = 3;
    launch();
    rating->logEvent("won", 2);
    app.answerAlert("Rate");
    EXPECT_THAT(app.system.openedUrls, ElementsAre("market://details?id=game"));
    EXPECT_EQ(app.alertTitle(), "");

    launch();
    // The rating is remembered across the launch, and it blocks even a direct call to
    // displayRateAlert.
    rating->logEvent("won", 5);
    rating->displayRateAlert("won");
    EXPECT_FALSE(prompted());

    rating->reset();
    // The 48 hours before the launch and the 24 after it add up to the three days.
    app.advance(48h);
    launch();
    resume();
    EXPECT_FALSE(prompted());
    app.advance(24h);
    resume();
    EXPECT_TRUE(prompted()) << "The days count from the reset, across the launch";
}

TEST_F(ZQRatingTest, WithoutAStorePageThePlayerIsToldAndNotAskedAgain)
{
    config.androidURL = "";
    launch();
    rating->logEvent("won", 2);
    app.answerAlert("Rate");
    ASSERT_TRUE(app.shows("The store page could not be opened."));
    app.answerAlert("Ok");
    // Choosing Rate counts as the player's answer even though no page opened.
    rating->logEvent("won", 5);
    EXPECT_FALSE(prompted());
}

TEST_F(ZQRatingTest, SurvivesADamagedStatusButNeedsItsConfiguration)
{
    // The values have wrong types or sit at the limits of a 32-bit integer, where adding one more
    // use to 2147483647 would overflow. Reading them must neither throw nor keep the prompt from
    // coming.
    settings.writeJson(kZQRatingStatus, R"({"kApplicationRated": "yes", "won": [], "kEventUses": 2147483647,
        "kEventDays": {"year": -2147483648, "month": -2147483648, "day": 1, "hour": 0, "minute": 0, "second": 0}})"_json);
    launch();
    resume();
    EXPECT_TRUE(prompted());

    EXPECT_THAT([&] { ZQRating(engine.bus, engine.dialogs, app.system, settings, android, std::nullopt); },
                testing::ThrowsMessage<engine::Error>("ERROR : configZQRating - configZQRating not found!"));
}

} // namespace
} // namespace zq
