#pragma once

#include "engine/core/EventBus.h"
#include "engine/runtime/Dialogs.h"
#include "game/Library.h"
#include "zqlibrary/foundation/ZQTableToFile.h"

#include <string>
#include <vector>

namespace kelvane {

/// What the player is told about the saves. "{reason}" in `unsaved` is why saves fail. "{copies}"
/// in the texts of damage is where the saves as they were are kept, a blank line between two.
struct SaveAlertsConfig {
    engine::Alert unsaved;
    std::string damagedTitle;
    /// When values inside saves were reset, and the rest of them kept.
    std::string valuesReset;
    /// When whole saves were unreadable, so that those parts start on defaults.
    std::string setAside;
    /// When a time found both.
    std::string valuesResetAndSetAside;
};

/// Tells the player what the file store reports.
///
/// That saves fail, once: only when every file that failed has been written again is saving back
/// to normal, and a failure after that is news again. Damage comes in one alert for all that is
/// found together: what the start-up finds once it is over, what a suspended game finds when it
/// resumes, and anything else as it is found.
class SaveAlerts {
public:
    SaveAlerts(engine::EventBus& bus, engine::Dialogs& dialogs, SaveAlertsConfig config);
    SaveAlerts(const SaveAlerts&) = delete;
    SaveAlerts& operator=(const SaveAlerts&) = delete;

    /// Tells of the damage that the start-up has found.
    void startUpIsOver();

private:
    void tellDamage();

    engine::Dialogs& dialogs_;
    SaveAlertsConfig config_;
    bool startingUp_ = true;
    bool suspended_ = false;
    bool toldUnsaved_ = false;
    std::vector<SaveDamaged> untold_;
    engine::Subscription failures_;
    engine::Subscription restorations_;
    engine::Subscription damage_;
    engine::Subscription suspensions_;
};

} // namespace kelvane
