#pragma once

#include "model/protocol/Request.h"

/// Gives the request the player's credentials, the model's time and a store that holds the player's own state.
void prepareRequest(zr::Request& request);

/// A request whose `can_execute()` can be asked before it is sent.
template <class T>
IntrusivePtr<T> make_request() {
    auto request = make_intrusive<T>();
    prepareRequest(*request);
    return request;
}

/// The same, with the game-data record that it is about.
template <class T, class Record>
IntrusivePtr<T> make_request_about(const Record* record) {
    auto request = make_request<T>();
    request->data = record;
    return request;
}
