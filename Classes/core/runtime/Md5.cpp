/*
 * Hashes with OpenSSL's one-call digest and converts just the `length` bytes it reports to
 * hexadecimal; a failed call throws through `ASSERT`.
 */
#include "core/runtime/Md5.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Numbers.h"

#include <openssl/evp.h>

std::string md5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    const bool digested = EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) == 1;
    ASSERT(digested);
    return toHex({reinterpret_cast<const char*>(digest), length});
}
