#pragma once

#include "base/RefCounted.h"

#include <functional>
#include <string>

class NodeExt;

namespace xmlLoader {

using Callback = std::function<void(engine::RefCounted* sender)>;

// The stack of those who are asked what a layout's callback words mean, innermost first. A booked node is kept alive.

void bookDirectory(NodeExt* provider);
/// Removes the lowest entry of that provider.
void unbookDirectory(NodeExt* provider);
/// Empty when nobody knows the word.
Callback get_callback_by_description(const std::string& description);

/// Books a provider for a scope. Null books nothing.
class BookedDirectory {
public:
    explicit BookedDirectory(NodeExt* provider) : _provider(provider) { bookDirectory(provider); }
    BookedDirectory(const BookedDirectory&) = delete;
    BookedDirectory& operator=(const BookedDirectory&) = delete;
    ~BookedDirectory() { unbookDirectory(_provider); }

private:
    NodeExt* _provider;
};

} // namespace xmlLoader
