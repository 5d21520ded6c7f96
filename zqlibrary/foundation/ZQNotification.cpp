#include "zqlibrary/foundation/ZQNotification.h"

#include <algorithm>

namespace zq {

engine::Subscription ZQNotification::add(Entry entry)
{
    const auto& added = entries_.emplace_back(std::make_shared<Entry>(std::move(entry)));
    return engine::Subscription{lifetime_.guard([this, weak = std::weak_ptr{added}] {
        if (const auto held = weak.lock())
            drop(held);
    })};
}

void ZQNotification::remove(std::type_index name, const engine::Lifetime* target)
{
    for (const auto& entry : entriesOf(name))
        if (!target || entry->target.lock() == target->watch().lock())
            drop(entry);
}

/// The caller holds the entry, so its callback is destroyed only when the list is in order again.
void ZQNotification::drop(const std::shared_ptr<Entry>& entry)
{
    entry->target.reset();
    std::erase(entries_, entry);
}

void ZQNotification::deliver(std::type_index name, const void* notification)
{
    for (const auto& entry : entriesOf(name))
        if (!entry->target.expired())
            entry->callback(notification);
}

/// Newest first, and a copy, which callbacks cannot change.
std::vector<std::shared_ptr<ZQNotification::Entry>> ZQNotification::entriesOf(std::type_index name) const
{
    std::vector<std::shared_ptr<Entry>> named;
    std::copy_if(entries_.rbegin(), entries_.rend(), std::back_inserter(named),
                 [name](const auto& entry) { return entry->name == name; });
    return named;
}

} // namespace zq
