#pragma once

#include "base/ScopeExit.h"
#include "core/runtime/ListenerList.h"

#include <functional>
#include <type_traits>

template <class Signature>
class Observer;

/// A list of callbacks through which a model announces a change; they are called in order of subscription.
/// A callback may subscribe, unsubscribe, throw or destroy the observer. Most subscribers go through `Subscriptions`.
template <class... Arguments>
class Observer<void(Arguments...)> {
public:
    using Callback = std::function<void(Arguments...)>;

    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    /// Replaces the subscriber's earlier callback. One added during a notification waits for the next.
    void add(SubscriberId id, Callback callback) {
        if (!_listeners)
            _listeners = std::make_shared<ListenerList>();
        _listeners->add(id, std::make_shared<Callback>(std::move(callback)));
    }

    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void add(Subscriber* subscriber, Method method) { add(subscriber, std::bind_front(method, subscriber)); }

    void remove(SubscriberId id) {
        if (_listeners)
            _listeners->remove(id);
    }

    bool contains(SubscriberId id) const { return _listeners && _listeners->contains(id); }

    /// A notification started from inside one of the same observer is dropped, not deferred.
    void notify(Arguments... arguments) const {
        const auto listeners = _listeners;
        if (!listeners || listeners->isLocked())
            return;
        const std::size_t count = listeners->lock();
        const engine::ScopeExit unlock([&] { listeners->unlock(); });
        for (std::size_t place = 0; place < count; ++place) {
            if (const auto callback = listeners->at(place))
                (*static_cast<const Callback*>(callback.get()))(arguments...);
        }
    }

private:
    friend class Subscriptions;

    std::shared_ptr<ListenerList> _listeners;
};
