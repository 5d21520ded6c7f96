/*
 * Keeps the listeners for all event types in one list, in order of arrival, and picks them by type
 * on delivery. The list owns the entries, and subscriptions hold only weak pointers to them.
 * Removal sets an entry's `bus` to null, which is how a delivery already under way learns to pass
 * over it.
 */
#include "engine/core/EventBus.h"

#include <algorithm>
#include <utility>

namespace engine {

struct EventBus::Entry {
    EventBus* bus; ///< Null once the listener is removed.
    const std::type_info* type;
    ErasedListener listener;
};

EventBus::~EventBus()
{
    clear();
}

std::size_t EventBus::listenerCount() const
{
    return entries_.size();
}

void EventBus::clear()
{
    // The list is emptied first, so that a listener's destructor that reaches the bus meets no
    // half-cleared list.
    const auto removed = std::exchange(entries_, {});
    for (const auto& entry : removed)
        entry->bus = nullptr;
}

std::weak_ptr<EventBus::Entry> EventBus::add(const std::type_info& type, ErasedListener listener)
{
    return entries_.emplace_back(std::make_shared<Entry>(Entry{this, &type, std::move(listener)}));
}

Subscription EventBus::handleFor(std::weak_ptr<Entry> entry)
{
    // The two checks let the handle outlive both the entry and the bus.
    return Subscription{[entry = std::move(entry)] {
        if (const auto live = entry.lock(); live && live->bus)
            std::erase(std::exchange(live->bus, nullptr)->entries_, live);
    }};
}

bool EventBus::deliver(const std::type_info& type, const void* event, Reach reach)
{
    // Listeners may change the list, and even destroy the bus, so walk a copy.
    std::vector<std::shared_ptr<Entry>> listeners;
    for (const auto& entry : entries_)
        if (*entry->type == type)
            listeners.push_back(entry);

    bool handled = false;
    for (const auto& entry : listeners) {
        if (entry->bus && entry->listener(event))
            handled = true;
        if (handled && reach == Reach::untilHandled)
            break;
    }
    return handled;
}

bool EventBus::hasListeners(const std::type_info& type) const
{
    return std::ranges::any_of(entries_, [&](const auto& entry) { return *entry->type == type; });
}

} // namespace engine
