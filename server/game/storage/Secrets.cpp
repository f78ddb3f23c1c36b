/*
 * Makes random tokens and SHA-256 digests, both as hexadecimal text. `matchesDigest` hashes the
 * offered key again and compares the texts, so a change to the form that `digestOf` gives would
 * lock out every stored key.
 */
#include "server/game/storage/Secrets.h"

#include "core/runtime/Numbers.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace server {

namespace {

constexpr int kTokenBytes = 16;

template <std::size_t N>
std::string hexOf(const unsigned char (&bytes)[N]) {
    return toHex({reinterpret_cast<const char*>(bytes), N});
}

} // namespace

std::string randomToken() {
    unsigned char bytes[kTokenBytes];
    if (RAND_bytes(bytes, kTokenBytes) != 1)
        throw std::runtime_error("The system gives no random bytes");
    return hexOf(bytes);
}

std::string digestOf(std::string_view key) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest))
        throw std::runtime_error("SHA-256 is not available");
    return hexOf(digest);
}

bool matchesDigest(std::string_view key, std::string_view digest) {
    const std::string offered = digestOf(key);
    // The sizes are compared first, since CRYPTO_memcmp reads `digest.size()` bytes from both
    // sides.
    return offered.size() == digest.size() && CRYPTO_memcmp(offered.data(), digest.data(), digest.size()) == 0;
}

} // namespace server
