#pragma once

#include "core/runtime/Observer.h"

/// A member that ends its owner's subscriptions with the owner. The observers may die first.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    /// `callback` is a function object or a member function of the subscriber.
    template <class Signature, class Subscriber, class Callback>
    void add(Observer<Signature>& observer, Subscriber* subscriber, Callback&& callback) {
        observer.add(subscriber, std::forward<Callback>(callback));
        remember(observer._listeners, subscriber);
    }

    void clear();

private:
    struct Entry {
        std::weak_ptr<ListenerList> listeners;
        SubscriberId id;
    };

    void remember(const std::shared_ptr<ListenerList>& listeners, SubscriberId id);

    std::vector<Entry> _entries;
};
