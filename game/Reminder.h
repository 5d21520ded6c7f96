#pragma once

#include "game/Library.h"
#include "zqlibrary/services/ZQLocalNotifications.h"

#include <chrono>

namespace kelvane {

inline constexpr char kReminder[] = "BasicLocalNotification";

/// While reminders are on, asks the player back a week from now.
inline void scheduleReminder(ZQLocalNotifications& notifications)
{
    notifications.registerIfEnabled(kReminder, std::chrono::days{7});
}

} // namespace kelvane
