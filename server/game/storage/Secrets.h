#pragma once

#include <string>
#include <string_view>

namespace server {

/// 128 unguessable bits, in hexadecimal.
std::string randomToken();

/// What is stored in a key's place. Keys are random tokens, so a plain SHA-256 cannot be searched back.
std::string digestOf(std::string_view key);

/// Takes the same time wherever the digests differ.
bool matchesDigest(std::string_view key, std::string_view digest);

} // namespace server
