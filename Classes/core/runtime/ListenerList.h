#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// A subscriber's address. One subscriber has at most one callback at each observer.
using SubscriberId = const void*;

/// The bookkeeping behind every `Observer`, whatever its signature.
class ListenerList {
public:
    using Callback = std::shared_ptr<const void>;

    void add(SubscriberId id, Callback callback);
    void remove(SubscriberId id);
    bool contains(SubscriberId id) const;

    /// Starts a notification and returns the number of places it covers; listeners added meanwhile lie beyond them.
    std::size_t lock();
    void unlock();
    bool isLocked() const { return _locked; }

    /// Empty when the listener at that place has left during the notification.
    Callback at(std::size_t place) const { return _listeners[place].callback; }

private:
    struct Listener {
        SubscriberId id;
        Callback callback;
    };

    std::size_t placeOf(SubscriberId id) const;

    std::vector<Listener> _listeners;
    bool _locked = false;
};
