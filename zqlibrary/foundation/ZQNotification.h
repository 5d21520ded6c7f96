#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Subscription.h"
#include "zqlibrary/foundation/ZQCallback.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace zq {

/// The game's own publish/subscribe bus, apart from the engine's. Any struct can be a notification;
/// its type, and not a name that it may carry, tells it apart.
///
/// Subscribers are called at once, newest first, and may register, deregister and notify. One added
/// during a notification is not called by it, and one removed is not called any more.
class ZQNotification {
public:
    ZQNotification() = default;
    ZQNotification(const ZQNotification&) = delete;
    ZQNotification& operator=(const ZQNotification&) = delete;

    /// Subscribes for as long as the handle is kept. The callback takes the notification or nothing.
    template <typename Notification>
    engine::Subscription register_(ZQCallback<Notification> callback)
    {
        return register_<Notification>(lifetime_, std::move(callback));
    }

    /// The same on behalf of a target, such as `object.lifetime()`, whose end silences the callback.
    template <typename Notification>
    engine::Subscription register_(const engine::Lifetime& target, ZQCallback<Notification> callback)
    {
        return add(
            {typeid(Notification), target.watch(), [callback = std::move(callback)](const void* erased) {
                 callback(*static_cast<const Notification*>(erased));
             }});
    }

    /// Drops the notification's subscribers: those of one target, or else all.
    template <typename Notification>
    void deregister(const engine::Lifetime* target = nullptr)
    {
        remove(typeid(Notification), target);
    }

    template <typename Notification>
    void notify(const Notification& notification)
    {
        deliver(typeid(Notification), &notification);
    }

    /// A callback that calls `callback(first, second, ...)` with its own arguments at the end.
    template <typename First, typename Callback, typename Second>
    [[nodiscard]] static auto signal(First first, Callback callback, Second second)
    {
        return std::bind_front(std::move(callback), std::move(first), std::move(second));
    }

    [[nodiscard]] std::size_t subscriberCount() const { return entries_.size(); }

private:
    struct Entry {
        std::type_index name;
        engine::Lifetime::Watch target; ///< Expires also when the entry is dropped.
        std::function<void(const void*)> callback;
    };

    engine::Subscription add(Entry entry);
    void remove(std::type_index name, const engine::Lifetime* target);
    void drop(const std::shared_ptr<Entry>& entry);
    void deliver(std::type_index name, const void* notification);
    [[nodiscard]] std::vector<std::shared_ptr<Entry>> entriesOf(std::type_index name) const;

    std::vector<std::shared_ptr<Entry>> entries_;
    engine::Lifetime lifetime_;
};

} // namespace zq
