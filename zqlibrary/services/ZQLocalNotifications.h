#pragma once

#include "engine/host/System.h"
#include "engine/services/Notifications.h"
#include "zqlibrary/foundation/ZQSettingsFile.h"
#include "zqlibrary/services/ZQDate.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace zq {

inline constexpr char kZQLocalNotificationsEnabled[] = "kZQLocalNotificationsEnabled";

/// The notifications that a game can schedule, by name.
using ZQLocalNotificationsConfig = std::map<std::string, engine::LocalNotification, std::less<>>;

/// Schedules and cancels reminders, and keeps the player's switch for them. A name that is not
/// configured is an `Error`.
class ZQLocalNotifications {
public:
    /// Runs `initEnableLocalNotifications`.
    ZQLocalNotifications(engine::Notifications& service, const engine::System& system,
                         ZQSettingsFile& settings, ZQLocalNotificationsConfig config);

    /// Schedules it `delay` from now, and then `repeatCount` times more, `interval` apart.
    void register_(std::string_view name, std::chrono::seconds delay, int repeatCount = 0,
                   std::chrono::seconds interval = {});
    /// The same, while the switch is on.
    void registerIfEnabled(std::string_view name, std::chrono::seconds delay, int repeatCount = 0,
                           std::chrono::seconds interval = {});
    void registerUTC(std::string_view name, const ZQDate& date);
    void unregisterAll() { service_.cancelAll(); }
    void clearBadge() { service_.setBadge(0); }

    [[nodiscard]] static ZQDate formatUTCDate(std::chrono::sys_seconds time) { return ZQDate::utc(time); }
    [[nodiscard]] ZQDate getUTCDate() const { return formatUTCDate(system_.wallClock()); }

    /// Reads the switch from the settings. It is on until the player turns it off.
    void initEnableLocalNotifications();
    [[nodiscard]] bool getEnableLocalNotifications() const { return enabled_; }
    /// Stores a switch that has changed, or any with `force`. Turning it off cancels every reminder.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    [[nodiscard]] const engine::LocalNotification& getOptionsOfNotif(std::string_view name) const;

    engine::Notifications& service_;
    const engine::System& system_;
    ZQSettingsFile& settings_;
    ZQLocalNotificationsConfig config_;
    bool enabled_ = true;
};

} // namespace zq
