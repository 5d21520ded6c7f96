#pragma once

#include "desktop/services/ServiceFile.h"
#include "engine/services/Notifications.h"
#include "engine/services/ServiceSettings.h"

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

/// Keeps the reminders and the badge in the documents folder, and shows a reminder that falls due
/// while the program runs in an alert. A device token in the services file is reported at the launch.
class LocalNotifications : public engine::Notifications {
public:
    static constexpr auto kFile = "Notifications.json";

    using Schedule = std::multimap<std::chrono::sys_seconds, engine::LocalNotification>;

    LocalNotifications(engine::Engine& engine, const engine::ServiceSettings& settings);

    void schedule(std::chrono::sys_seconds time, const engine::LocalNotification& notification) override;
    void cancelAll() override;
    void setBadge(int number) override;
    [[nodiscard]] engine::EventBus& events() override { return events_; }

    [[nodiscard]] const Schedule& pending() const { return pending_; }
    [[nodiscard]] int badge() const { return badge_; }

private:
    void load();
    void save();
    void waitForNext();
    void deliverDue();

    engine::Engine& engine_;
    ServiceFile file_;
    Schedule pending_;
    int badge_ = 0;
    engine::EventBus events_;
    engine::Subscription waiting_;
    engine::Subscription resumes_;
    engine::Subscription registering_;
};

} // namespace desktop
