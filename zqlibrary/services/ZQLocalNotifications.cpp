#include "zqlibrary/services/ZQLocalNotifications.h"

#include "engine/core/Error.h"

#include <fmt/core.h>

#include <utility>

namespace zq {

ZQLocalNotifications::ZQLocalNotifications(engine::Notifications& service, const engine::System& system,
                                           ZQSettingsFile& settings, ZQLocalNotificationsConfig config)
    : service_{service}, system_{system}, settings_{settings}, config_{std::move(config)}
{
    initEnableLocalNotifications();
}

void ZQLocalNotifications::register_(std::string_view name, std::chrono::seconds delay, int repeatCount,
                                     std::chrono::seconds interval)
{
    const auto& notification = getOptionsOfNotif(name);
    const auto first = system_.wallClock() + delay;
    service_.schedule(first, notification);
    for (int repeat = 1; repeat <= repeatCount && interval.count() > 0; ++repeat)
        service_.schedule(first + interval * repeat, notification);
}

void ZQLocalNotifications::registerIfEnabled(std::string_view name, std::chrono::seconds delay,
                                             int repeatCount, std::chrono::seconds interval)
{
    if (enabled_)
        register_(name, delay, repeatCount, interval);
}

void ZQLocalNotifications::registerUTC(std::string_view name, const ZQDate& date)
{
    service_.schedule(date.asUTC(), getOptionsOfNotif(name));
}

void ZQLocalNotifications::initEnableLocalNotifications()
{
    enabled_ = settings_.read<bool>(kZQLocalNotificationsEnabled).value_or(true);
}

void ZQLocalNotifications::setEnableLocalNotifications(bool enabled, bool force)
{
    if (enabled == enabled_ && !force)
        return;
    enabled_ = enabled;
    settings_.write(kZQLocalNotificationsEnabled, enabled);
    if (!enabled)
        unregisterAll();
}

const engine::LocalNotification& ZQLocalNotifications::getOptionsOfNotif(std::string_view name) const
{
    const auto found = config_.find(name);
    if (found == config_.end()) {
        throw engine::Error{fmt::format(
            "ERROR : ZQLocalNotifications : getOptionsOfNotif - Local Notification not found for title '{}'!",
            name)};
    }
    return found->second;
}

} // namespace zq
