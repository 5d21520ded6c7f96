/*
 * Drives ZQAlert through a test app whose clock, dialogs and files the tests control, and counts
 * how often an alert appears. A call to restart() stands for a new run of the program: it rebuilds
 * the database from the app's files and then the alerts on top of it, so totals and times carry
 * over while the count for the run starts afresh. A test registers its alert again after a restart
 * before it expects timesShown() to find it.
 */
#include "zqlibrary/extras/ZQAlert.h"

#include "tests/support/Harness.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace zq {
namespace {

using namespace std::chrono_literals;
constexpr int kUnlimited = ZQAlert::kUnlimited;

// An unescaped apostrophe would end an SQL string early, so this title tests how alerts are stored
// and looked up along with how they are counted.
const std::string kTitle = "Don't'; DROP TABLE alerts; --";

/// Puts the process in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule)
    {
        // The value is copied before set() runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* current = std::getenv("TZ"))
            previous_ = current;
        set(rule);
    }
    ~TimeZone() { set(previous_ ? previous_->c_str() : nullptr); }

private:
    static void set(const char* rule)
    {
        rule ? setenv("TZ", rule, 1) : unsetenv("TZ");
        tzset();
    }

    // Empty when TZ was not set at all, in which case the destructor removes the variable instead
    // of leaving it blank.
    std::optional<std::string> previous_;
};

struct ZQAlertTest : testing::Test {
    test::Harness app;
    std::optional<ZQDB> db;
    std::optional<ZQAlert> alerts;

    ZQAlertTest() { restart(); }

    void restart()
    {
        app.restart();
        db.emplace(app.files, app.system);
        alerts.emplace(*db, app.engine().dialogs, app.system);
    }

    /// Asks for the alert several times, and returns how often it showed.
    int timesShown()
    {
        // A result of 4 means that no limit was met. Each alert is answered at once, so that it is
        // closed before the next attempt.
        int shown = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            alerts->displayAlert(kTitle);
            if (app.alertTitle() == kTitle) {
                app.answerAlert("OK");
                ++shown;
            }
        }
        return shown;
    }
};

TEST_F(ZQAlertTest, ShowsTheAlertAsItWasRegistered)
{
    int answer = 0;
    EXPECT_EQ(timesShown(), 0);
    EXPECT_FALSE(alerts->getLastTimeDisplayed(kTitle));
    alerts->addAlert({kTitle, "Sure?", {"No", "Yes"}, [&](int button) { answer = button; }});
    app.system.date += 1h;

    alerts->displayAlert(kTitle);
    EXPECT_TRUE(app.shows("Sure?"));
    app.answerAlert("Yes");
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(alerts->getLastTimeDisplayed(kTitle), app.system.wallClock());
    EXPECT_EQ(timesShown(), 0);
}

TEST_F(ZQAlertTest, TheLimitsHoldAcrossRestarts)
{
    // A limit of 0 or -1 means none. With {5, 0} the first run uses up four of the five showings,
    // the second run gets the last one and the third gets nothing.
    const struct {
        int timesToDisplay, timesPerSession;
        std::vector<int> shownInEachRun;
    } cases[] = {
        {3, 1, {1, 1, 1, 0}}, {3, 2, {2, 1, 0}}, {5, 0, {4, 1, 0}}, {0, 2, {2, 2}}, {-1, -1, {4, 4}}};

    for (const auto& each : cases) {
        // The cases share one title, so a total left over from the case before would count against
        // this one.
        db->execute("DELETE FROM alerts");
        for (const int expected : each.shownInEachRun) {
            restart();
            alerts->addAlert({.title = kTitle}, each.timesToDisplay, each.timesPerSession);
            EXPECT_EQ(timesShown(), expected) << each.timesToDisplay << ", " << each.timesPerSession;
        }
    }
}

TEST_F(ZQAlertTest, RegisteringAgainInTheSameRunKeepsTheRunsCount)
{
    const struct {
        const char* name;
        std::function<void()> registration;
        int shownOnFirstVisit;
    } cases[] = {
        {"once a run", [&] { alerts->addAlert({.title = kTitle}); }, 1},
        {"twice a run", [&] { alerts->addAlert({.title = kTitle}, kUnlimited, 2); }, 2},
        {"timed", [&] { alerts->addTimeControledAlert({.title = kTitle}, kUnlimited, 0min); }, 1},
    };
    for (const auto& each : cases) {
        db->execute("DELETE FROM alerts");
        restart();
        // Each visit of a screen builds it anew, and it registers its alerts again.
        for (const int shown : {each.shownOnFirstVisit, 0, 0}) {
            each.registration();
            EXPECT_EQ(timesShown(), shown) << each.name;
        }
        restart();
        each.registration();
        EXPECT_EQ(timesShown(), each.shownOnFirstVisit) << each.name << ", in the next run";
    }
}

TEST_F(ZQAlertTest, AnAlertThatWasTurnedOffStaysOffUntilItIsReset)
{
    alerts->addAlert({.title = kTitle}, 3);
    EXPECT_EQ(timesShown(), 1);

    restart();
    app.system.date += 1h;
    alerts->dontShowAgain(kTitle);
    EXPECT_EQ(alerts->getLastTimeDisplayed(kTitle), app.system.wallClock());

    restart();
    alerts->addAlert({.title = kTitle}, 3, 0);
    EXPECT_EQ(timesShown(), 0);
    alerts->resetAlert(kTitle);
    // The reset forgets the showing of the first run as well: three are left, not two.
    EXPECT_EQ(timesShown(), 3);
}

TEST_F(ZQAlertTest, ATimeControlledAlertWaitsBeforeEachShowing)
{
    // The wait counts from the first registration, then from the last showing: 3599 s is too
    // short, and one more second completes the 60 minutes. The last run waits long enough but has
    // used up its total of 2.
    const struct {
        std::chrono::seconds sinceLastRun;
        int shown;
    } runs[] = {{0s, 0}, {3599s, 0}, {1s, 1}, {3599s, 0}, {1s, 1}, {24h, 0}};

    for (const auto& run : runs) {
        app.system.date += run.sinceLastRun;
        restart();
        alerts->addTimeControledAlert({.title = kTitle}, 2, 60min);
        EXPECT_EQ(timesShown(), run.shown) << "in run " << &run - runs;
    }
}

TEST_F(ZQAlertTest, ADaysWaitEndsAtTheSameHourWhenTheClocksGoForward)
{
    // Clocks go one hour forward on January 2, so the day that spans the change lasts 23 hours,
    // and the 24h wait ends after 23 hours of real time.
    const TimeZone summerTimeFromJanuary2nd{"WIN0SUM,J2,J200"};
    app.system.date += 12h;
    alerts->addTimeControledAlert({.title = kTitle}, ZQAlert::kUnlimited, 24h);

    app.system.date += 23h - 1s;
    EXPECT_EQ(timesShown(), 0);
    app.system.date += 1s;
    EXPECT_EQ(timesShown(), 1);
}

} // namespace
} // namespace zq
