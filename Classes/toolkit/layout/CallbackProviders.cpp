/*
 * Keeps the stack of nodes that can explain callback words and asks them from the newest booking
 * down to the oldest until one answers.
 */
#include "toolkit/layout/CallbackProviders.h"

#include "toolkit/nodes/NodeExt.h"

#include <algorithm>

namespace xmlLoader {

namespace {

struct Booking {
    NodeExt* provider;
    IntrusivePtr<engine::Node> node;
};

std::vector<Booking> bookings;

} // namespace

void bookDirectory(NodeExt* provider) {
    if (provider)
        bookings.push_back({provider, provider->as_node_pointer()});
}

void unbookDirectory(NodeExt* provider) {
    const auto booking = std::ranges::find(bookings, provider, &Booking::provider);
    if (booking == bookings.end())
        return;
    // Moved out first, so the node is released only after the entry is gone, when its destruction
    // can no longer meet a half-changed list.
    const auto released = std::move(booking->node);
    bookings.erase(booking);
}

Callback get_callback_by_description(const std::string& description) {
    for (std::size_t i = bookings.size(); i-- > 0;) {
        if (Callback callback = bookings[i].provider->get_callback_by_description(description))
            return callback;
    }
    return {};
}

} // namespace xmlLoader
