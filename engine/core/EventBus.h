#pragma once

#include "engine/core/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Carries events to their listeners. Any struct can be an event; its type is its name. The engine
/// has one global bus, and every display object has its own.
///
/// A listener takes `const Event&` and returns nothing, or true to report the event as handled.
/// Listeners are called oldest first. One added during a dispatch is not called by it, and one
/// removed is not called any more.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;
    ~EventBus();

    /// Listens for as long as the handle is kept.
    template <typename Event, typename Listener>
    Subscription subscribe(Listener listener)
    {
        return handleFor(add(typeid(Event), erase<Event>(std::move(listener))));
    }

    /// Listens for as long as the bus lives. This suits an object's own bus.
    template <typename Event, typename Listener>
    void listen(Listener listener)
    {
        add(typeid(Event), erase<Event>(std::move(listener)));
    }

    /// Calls every listener. Returns whether any of them handled the event.
    template <typename Event>
    bool dispatch(const Event& event)
    {
        return deliver(typeid(Event), &event, Reach::everyone);
    }

    /// Calls the listeners until one handles the event. Returns whether one did.
    template <typename Event>
    bool offer(const Event& event)
    {
        return deliver(typeid(Event), &event, Reach::untilHandled);
    }

    template <typename Event>
    [[nodiscard]] bool hasListeners() const
    {
        return hasListeners(typeid(Event));
    }
    [[nodiscard]] std::size_t listenerCount() const;

    /// Removes every listener.
    void clear();

private:
    using ErasedListener = std::function<bool(const void*)>;
    enum class Reach { everyone, untilHandled };
    struct Entry;

    template <typename Event, typename Listener>
    static ErasedListener erase(Listener listener)
    {
        return [listener = std::move(listener)](const void* erased) mutable {
            const auto& event = *static_cast<const Event*>(erased);
            if constexpr (std::is_void_v<decltype(listener(event))>) {
                listener(event);
                return false;
            } else {
                return listener(event);
            }
        };
    }

    std::weak_ptr<Entry> add(const std::type_info& type, ErasedListener listener);
    static Subscription handleFor(std::weak_ptr<Entry> entry);
    bool deliver(const std::type_info& type, const void* event, Reach reach);
    [[nodiscard]] bool hasListeners(const std::type_info& type) const;

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace engine
