#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The XTEA block cipher, 32 rounds.
namespace xtea {

using Block = std::array<std::uint32_t, 2>;
using Key = std::array<std::uint32_t, 4>;

Block encipher(Block block, const Key& key);
Block decipher(Block block, const Key& key);

/// A text goes block by block, the last one filled up with zero bytes; deciphering drops those again.
std::string encipher(std::string text, const Key& key);
std::string decipher(std::string text, const Key& key);

} // namespace xtea
