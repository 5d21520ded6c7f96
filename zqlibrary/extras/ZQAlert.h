#pragma once

#include "engine/host/System.h"
#include "engine/runtime/Dialogs.h"
#include "zqlibrary/foundation/ZQDB.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zq {

/// Shows alerts within limits: so often in all, so often in one run, or only after a waiting time.
/// An alert goes by its title and is registered anew in each run; its counts last in the database.
/// Registering it again in the same run changes its texts and limits, but not what it has shown.
///
///     alerts.addAlert({.title = "Tip", .message = "Swipe to dodge."}, 3);
///     alerts.displayAlert("Tip");
class ZQAlert {
public:
    /// So is any other limit of 0 or less.
    static constexpr int kUnlimited = -1;

    ZQAlert(ZQDB& db, engine::Dialogs& dialogs, const engine::System& system);

    void addAlert(engine::Alert alert, int timesToDisplay = kUnlimited, int timesPerSession = 1);
    /// Shows once a run at most, and no sooner than `timeInterval` after it was last shown or, before
    /// that, first registered.
    void addTimeControledAlert(engine::Alert alert, int timesToDisplay, std::chrono::minutes timeInterval);

    /// Does nothing unless the title is registered in this run and all of its limits allow.
    void displayAlert(const std::string& title);

    // These also work on a title that only an earlier run registered.

    /// When it was last shown, or its count last set.
    [[nodiscard]] std::optional<std::chrono::sys_seconds> getLastTimeDisplayed(const std::string& title);
    /// Holds until `resetAlert`.
    void dontShowAgain(const std::string& title);
    /// Counts from 0 again.
    void resetAlert(const std::string& title);

private:
    struct Registration {
        engine::Alert alert;
        int timesToDisplay = kUnlimited;
        int timesPerSession = 1;
        std::optional<std::chrono::minutes> timeInterval; ///< Of a time-controlled alert.
        int displayedThisSession = 0;

        /// When the wait that begins `now` is over, both in seconds since the epoch.
        [[nodiscard]] std::int64_t endOfWait(std::int64_t now) const;
    };

    void add(const Registration& registration);
    [[nodiscard]] bool limitsAllow(const Registration& registration);
    void setTimesDisplayed(const std::string& title, std::int64_t times);
    [[nodiscard]] std::int64_t now() const { return system_.wallClock().time_since_epoch().count(); }

    ZQDB& db_;
    engine::Dialogs& dialogs_;
    const engine::System& system_;
    std::map<std::string, Registration> registrations_;
};

} // namespace zq
