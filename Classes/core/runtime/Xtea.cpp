/*
 * Enciphers and deciphers single blocks and whole texts. The text versions share
 * `transformBlocks`, which pads the text and runs the block function over each eight bytes
 * independently, with no chaining between blocks.
 */
#include "core/runtime/Xtea.h"

#include <cstring>

namespace xtea {
namespace {

constexpr std::uint32_t kRounds = 32;
constexpr std::uint32_t kDelta = 0x9E3779B9;

std::uint32_t mix(std::uint32_t word, std::uint32_t roundKey) {
    return ((word << 4 ^ word >> 5) + word) ^ roundKey;
}

void transformBlocks(std::string& text, const Key& key, Block (*transform)(Block, const Key&)) {
    // Rounds the length up to a whole number of blocks: 9 bytes become 16, while 16 stay 16. The
    // added bytes are zero.
    text.resize((text.size() + sizeof(Block) - 1) / sizeof(Block) * sizeof(Block));
    for (std::size_t offset = 0; offset < text.size(); offset += sizeof(Block)) {
        Block block;
        // The words take the machine's byte order, so both ends must share it.
        std::memcpy(block.data(), &text[offset], sizeof block);
        block = transform(block, key);
        std::memcpy(&text[offset], block.data(), sizeof block);
    }
}

} // namespace

Block encipher(Block block, const Key& key) {
    for (std::uint32_t round = 0, sum = 0; round < kRounds; ++round) {
        block[0] += mix(block[1], sum + key[sum & 3]);
        sum += kDelta;
        block[1] += mix(block[0], sum + key[sum >> 11 & 3]);
    }
    return block;
}

Block decipher(Block block, const Key& key) {
    // The sum starts where enciphering left it, at 32 times the delta modulo 2^32, and the steps
    // are undone in reverse order.
    for (std::uint32_t round = 0, sum = kDelta * kRounds; round < kRounds; ++round) {
        block[1] -= mix(block[0], sum + key[sum >> 11 & 3]);
        sum -= kDelta;
        block[0] -= mix(block[1], sum + key[sum & 3]);
    }
    return block;
}

std::string encipher(std::string text, const Key& key) {
    transformBlocks(text, key, encipher);
    return text;
}

std::string decipher(std::string text, const Key& key) {
    transformBlocks(text, key, decipher);
    // The padding's length is not stored, so a plain text must not end in zero bytes of its own.
    // If all bytes are zero, `npos` + 1 is 0 and the text becomes empty.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

} // namespace xtea
