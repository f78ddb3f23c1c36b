/*
 * Keeps weak links to listener lists, so a list that died before its subscriber is simply skipped.
 */
#include "core/runtime/Subscriptions.h"

#include <utility>

void Subscriptions::clear() {
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (const auto listeners = entry.listeners.lock())
            listeners->remove(entry.id);
    }
}

void Subscriptions::remember(const std::shared_ptr<ListenerList>& listeners, SubscriberId id) {
    // Subscribing again replaces the callback, so one entry per list and subscriber is enough.
    // Entries of dead lists go too.
    std::erase_if(_entries, [&](const Entry& entry) {
        const auto known = entry.listeners.lock();
        return !known || (known == listeners && entry.id == id);
    });
    _entries.push_back({listeners, id});
}
