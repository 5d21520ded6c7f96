#pragma once

#include "engine/core/EventBus.h"

#include <chrono>
#include <string>

namespace engine {

/// A reminder that the device shows. It is also the event of one that falls due while the program runs.
struct LocalNotification {
    std::string alert;
    int badge = 0; ///< What the number on the program's icon becomes.
    std::string sound;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

/// The device can now be reached by pushes.
struct RemoteRegistration {
    std::string token;
};

/// A push has arrived.
struct RemoteNotification {
    std::string alert;
    bool applicationIsActive = false;
};

/// The device's reminders, icon badge and pushes. The schedule and the badge outlast the program.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(std::chrono::sys_seconds time, const LocalNotification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;

    /// Where the three events above arrive.
    [[nodiscard]] virtual EventBus& events() = 0;
};

} // namespace engine
