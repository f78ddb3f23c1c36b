#include "core/runtime/ListenerList.h"

#include <algorithm>
#include <utility>

// A dropped callback may own the last handle to something whose destructor comes back here, so `add` and `remove` let
// it go only once the list is in order.

void ListenerList::add(SubscriberId id, Callback callback) {
    if (const std::size_t place = placeOf(id); place < _listeners.size())
        std::swap(_listeners[place].callback, callback);
    else
        _listeners.push_back({id, std::move(callback)});
}

void ListenerList::remove(SubscriberId id) {
    const std::size_t place = placeOf(id);
    if (place == _listeners.size())
        return;
    const Callback dropped = std::move(_listeners[place].callback);
    if (!_locked)
        _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(place));
}

bool ListenerList::contains(SubscriberId id) const {
    return placeOf(id) < _listeners.size();
}

std::size_t ListenerList::lock() {
    _locked = true;
    return _listeners.size();
}

void ListenerList::unlock() {
    _locked = false;
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.callback; });
}

std::size_t ListenerList::placeOf(SubscriberId id) const {
    const auto isIt = [id](const Listener& listener) { return listener.id == id && listener.callback; };
    return std::find_if(_listeners.begin(), _listeners.end(), isIt) - _listeners.begin();
}
