#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Lifetime.h"
#include "engine/host/System.h"
#include "engine/runtime/Dialogs.h"
#include "zqlibrary/foundation/ZQDevices.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/services/ZQDate.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

inline constexpr char kZQRatingStatus[] = "kZQRatingStatus";

struct ZQRatingConfig {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string rateLaterButton;
    /// The store page that rating opens.
    std::string androidURL;
    std::string iOSURL;
    std::optional<int> daysToPrompt;
    std::optional<int> usesToPrompt; ///< Starts and resumes.
    /// For each event, the values that make the prompt due.
    std::map<std::string, std::vector<int>> customEvents;
};

/// The addresses for a `ZQRatingConfig`. Without a package or a host there is none, and they are empty.
[[nodiscard]] std::string androidStorePage(const std::string& package);
[[nodiscard]] std::string iOSReviewPage(const std::string& storeHost, const std::string& appstoreID);

/// Asks the player to rate the game once some days have passed, it has been used often enough, or
/// an event has reached one of its values. A player who has rated is never asked again.
///
/// The status is kept in the settings only from the first rating on. Until then every launch starts afresh.
class ZQRating {
public:
    static constexpr char kApplicationRated[] = "kApplicationRated";
    static constexpr char kEventDays[] = "kEventDays";
    static constexpr char kEventUses[] = "kEventUses";

    /// Runs `init`. Without a configuration it is an `Error`.
    ZQRating(engine::EventBus& bus, engine::Dialogs& dialogs, engine::System& system,
             ZQSettingsFile& settings, const ZQDevices& platform,
             const std::optional<ZQRatingConfig>& config);

    /// Starts the count of days unless it is running, and counts starts and resumes.
    void init();
    /// Stores the value, or else counts 1 up, and shows the prompt if it is due.
    void logEvent(const std::string& name, std::optional<int> value = std::nullopt);
    /// Putting the prompt off starts that trigger over.
    void displayRateAlert(const std::string& trigger);
    /// Opens the store page, or says that it cannot. Either way the game counts as rated.
    void rate();

    /// Clears the rated mark and every trigger.
    void reset();
    void resetEvent(const std::string& name);
    void resetDaysEvent();

private:
    void loadStatus();
    void keepStatus();
    [[nodiscard]] std::optional<std::string> dueTrigger() const;
    [[nodiscard]] bool hasValue(const std::string& event, int value) const;

    engine::EventBus& bus_;
    engine::Dialogs& dialogs_;
    engine::System& system_;
    ZQSettingsFile& settings_;
    const ZQDevices& platform_;
    ZQRatingConfig config_;

    bool rated_ = false;
    std::optional<ZQDate> dueDate_; ///< In local time.
    std::map<std::string, int> events_;
    bool inSettings_ = false;
    bool prompting_ = false;

    engine::Subscription uses_;
    engine::Lifetime lifetime_;
};

} // namespace zq
