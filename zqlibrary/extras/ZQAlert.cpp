/*
 * Decides whether an alert may appear by combining two stores: a database row per title, which
 * keeps the total count, the end of the wait and the last time across runs, and a registration in
 * memory, which holds the limits and the count of this run. Registering writes a row only where
 * there is none. Showing checks both stores, then updates both before the dialog opens.
 */
#include "zqlibrary/extras/ZQAlert.h"

#include "zqlibrary/services/ZQDate.h"

#include <utility>

namespace zq {

namespace {

/// In place of the count of an alert that was turned off.
constexpr std::int64_t kNeverAgain = -1;

// `count` is the number of showings already made: with a limit of 3, the counts 0, 1 and 2 pass
// and 3 fails.
bool isWithin(std::int64_t count, int limit)
{
    return limit <= 0 || count < limit;
}

} // namespace

std::int64_t ZQAlert::Registration::endOfWait(std::int64_t now) const
{
    if (!timeInterval)
        return now;
    // On the local calendar, so that a day's wait ends at the same hour even if the clocks change.
    auto date = ZQDate::local(std::chrono::sys_seconds{std::chrono::seconds{now}});
    // The sum may go far past 59, as 30 + 1440 = 1470 for a day's wait; `asLocal()` has to carry
    // the surplus into hours and days.
    date.minute += static_cast<int>(timeInterval->count());
    return date.asLocal().time_since_epoch().count();
}

ZQAlert::ZQAlert(ZQDB& db, engine::Dialogs& dialogs, const engine::System& system)
    : db_{db}, dialogs_{dialogs}, system_{system}
{
    db_.execute("CREATE TABLE IF NOT EXISTS alerts "
                "(title TEXT PRIMARY KEY, timesDisplayed INT, dontShowBefore INT, lastDisplayed INT)");
}

void ZQAlert::addAlert(engine::Alert alert, int timesToDisplay, int timesPerSession)
{
    add({.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timesPerSession = timesPerSession});
}

void ZQAlert::addTimeControledAlert(engine::Alert alert, int timesToDisplay,
                                    std::chrono::minutes timeInterval)
{
    add({.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timeInterval = timeInterval});
}

void ZQAlert::displayAlert(const std::string& title)
{
    const auto found = registrations_.find(title);
    if (found == registrations_.end() || !limitsAllow(found->second))
        return;

    auto& registration = found->second;
    // The next wait runs from this showing. An untimed alert keeps the value from its first
    // registration, which has already passed.
    if (registration.timeInterval)
        db_.execute("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
                    {registration.endOfWait(now()), title});
    // Both counts are raised before the dialog opens, so a `displayAlert` called from within
    // `showAlert` already finds this showing counted.
    ++registration.displayedThisSession;
    db_.execute("UPDATE alerts SET timesDisplayed = timesDisplayed + 1, lastDisplayed = ? WHERE title = ?",
                {now(), title});
    dialogs_.showAlert(registration.alert);
}

std::optional<std::chrono::sys_seconds> ZQAlert::getLastTimeDisplayed(const std::string& title)
{
    const auto rows = db_.query("SELECT lastDisplayed FROM alerts WHERE title = ?", {title});
    if (const auto seconds = rows.empty() ? std::nullopt : rows.front().integer(0))
        return std::chrono::sys_seconds{std::chrono::seconds{*seconds}};
    return std::nullopt;
}

void ZQAlert::dontShowAgain(const std::string& title)
{
    setTimesDisplayed(title, kNeverAgain);
}

void ZQAlert::resetAlert(const std::string& title)
{
    // Only the stored total restarts. A wait that is still running and the count of this run stay
    // in force.
    setTimesDisplayed(title, 0);
}

void ZQAlert::add(const Registration& registration)
{
    const std::string& title = registration.alert.title;
    // `OR IGNORE` relies on the title being the primary key: registering again neither clears the
    // count nor restarts a wait.
    db_.execute("INSERT OR IGNORE INTO alerts (title, timesDisplayed, dontShowBefore, lastDisplayed) "
                "VALUES (?, 0, ?, ?)",
                {title, registration.endOfWait(now()), now()});
    // A screen is built anew on each visit and registers its alerts again: what they have shown in
    // this run still counts.
    auto& registered = registrations_[title];
    // For a new title `operator[]` has just made an empty registration, so this reads 0.
    const int displayedThisSession = registered.displayedThisSession;
    registered = registration;
    registered.displayedThisSession = displayedThisSession;
}

bool ZQAlert::limitsAllow(const Registration& registration)
{
    const auto rows = db_.query("SELECT timesDisplayed FROM alerts WHERE title = ? AND dontShowBefore <= ?",
                                {registration.alert.title, now()});
    // No row comes back while the wait is still running.
    if (rows.empty())
        return false;
    const std::int64_t timesDisplayed = rows.front().integer(0).value_or(kNeverAgain);
    return timesDisplayed >= 0 && isWithin(timesDisplayed, registration.timesToDisplay) &&
           isWithin(registration.displayedThisSession, registration.timesPerSession);
}

// Changes nothing for a title without a row. `kNeverAgain` lasts because `limitsAllow` refuses a
// negative count, so `displayAlert` cannot raise it to 0.
void ZQAlert::setTimesDisplayed(const std::string& title, std::int64_t times)
{
    db_.execute("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                {times, now(), title});
}

} // namespace zq
