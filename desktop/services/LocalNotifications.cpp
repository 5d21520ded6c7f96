/*
 * Keeps reminders sorted by time and turns those that fall due into an alert and an event. One
 * timer, held in `waiting_`, covers the earliest reminder; scheduling, a resume and a delivery set
 * it anew. Changes to the reminders or the badge are written to the file, from which the
 * constructor restores them.
 */
#include "desktop/services/LocalNotifications.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

using nlohmann::json;

/// Throws for a fraction or a number too large for any whole type, which could not be converted.
std::int64_t wholeNumber(const json& value)
{
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    // `get_ref` throws a JSON exception for a number stored as floating point, where `get` would
    // silently cut it. `ServiceFile::load` takes that exception as a sign of damage.
    return value.get_ref<const json::number_integer_t&>();
}

} // namespace

LocalNotifications::LocalNotifications(engine::Engine& engine, const engine::ServiceSettings& settings)
    : engine_{engine}, file_{engine.files, engine.system, kFile}
{
    load();
    waitForNext();
    // The engine's clock stands still during a suspension, and the date does not.
    resumes_ = engine.bus.subscribe<engine::ApplicationEvent>([this](const engine::ApplicationEvent& event) {
        if (event.type == engine::ApplicationEvent::Type::resume)
            waitForNext();
    });
    // A timer without delay sends the registration, because nobody could have subscribed to
    // `events()` while the constructor still runs.
    if (const auto token = settings.find("push.deviceToken")) {
        registering_ =
            engine.timers.after({}, [this, token] { events_.dispatch(engine::RemoteRegistration{*token}); });
    }
}

void LocalNotifications::schedule(std::chrono::sys_seconds time,
                                  const engine::LocalNotification& notification)
{
    pending_.emplace(time, notification);
    save();
    waitForNext();
}

void LocalNotifications::cancelAll()
{
    waiting_.reset();
    if (!std::exchange(pending_, {}).empty())
        save();
}

void LocalNotifications::setBadge(int number)
{
    if (std::exchange(badge_, number) != number)
        save();
}

void LocalNotifications::load()
{
    file_.load([this](const json& content) {
        badge_ = static_cast<int>(wholeNumber(content.at("badge")));
        for (const json& entry : content.at("pending")) {
            pending_.emplace(std::chrono::seconds{wholeNumber(entry.at("time"))},
                             engine::LocalNotification{entry.at("alert"),
                                                       static_cast<int>(wholeNumber(entry.at("badge"))),
                                                       entry.at("sound")});
        }
    });
}

void LocalNotifications::save()
{
    auto entries = json::array();
    for (const auto& [time, notification] : pending_) {
        entries.push_back({{"time", time.time_since_epoch().count()},
                           {"alert", notification.alert},
                           {"badge", notification.badge},
                           {"sound", notification.sound}});
    }
    file_.save({{"badge", badge_}, {"pending", entries}});
}

void LocalNotifications::waitForNext()
{
    if (pending_.empty())
        return;
    const auto now = engine_.system.wallClock();
    // An overdue reminder gets a delay of zero: with the clock at 160, one due at 100 waits 0
    // seconds and one due at 190 waits 30. Assigning the new timer drops the previous one.
    waiting_ = engine_.timers.after(std::max(pending_.begin()->first, now) - now, [this] { deliverDue(); });
}

void LocalNotifications::deliverDue()
{
    // `upper_bound` takes in reminders due at this very second. They are copied and removed, and
    // the next timer is set, before any listener runs, so that one that schedules or cancels
    // cannot disturb the loop.
    const auto end = pending_.upper_bound(engine_.system.wallClock());
    const Schedule due{pending_.begin(), end};
    pending_.erase(pending_.begin(), end);
    waitForNext();
    for (const auto& [time, notification] : due) {
        badge_ = notification.badge;
        save();
        engine_.dialogs.showAlert({"Reminder", notification.alert});
        events_.dispatch(notification);
    }
}

} // namespace desktop
