#!/usr/bin/env python3
"""Writes platform/base/CaseFoldingTable.h, the table behind engine::foldCase, from this Python's Unicode data.

Run it again when a newer Python brings a newer Unicode. Each character folds to one character, as in the simple
folding of CaseFolding.txt: where the full folding gives several ("ß" to "ss"), the character's lowercase is taken when
that is one character, and otherwise the character stays as it is.
"""
import pathlib
import unicodedata

TARGET = pathlib.Path(__file__).resolve().parent.parent / "platform/base/CaseFoldingTable.h"
LAST_CODE_POINT = 0x10FFFF
SURROGATES = range(0xD800, 0xE000)


def fold(point):
    character = chr(point)
    for candidate in (character.casefold(), character.lower()):
        if len(candidate) == 1:
            return ord(candidate)
    return point


def runs():
    """Spans of code points that fold by the same offset, every `stride`th one, in order and apart."""
    found = []
    for point in range(LAST_CODE_POINT + 1):
        if point in SURROGATES or fold(point) == point:
            continue
        delta = fold(point) - point
        if found:
            first, last, last_delta, stride = found[-1]
            gap = point - last
            if last_delta == delta and (gap == stride or first == last and gap in (1, 2)):
                found[-1] = (first, point, delta, gap)
                continue
        found.append((point, point, delta, 1))
    return found


def main():
    rows = "\n".join(f"    {{0x{first:04X}, 0x{last:04X}, {delta}, {stride}}},"
                     for first, last, delta, stride in runs())
    TARGET.write_text(f"""#pragma once

// Written by tools/case_folding.py from Unicode {unicodedata.unidata_version}; run it rather than edit this.

#include <array>
#include <cstdint>

namespace engine::case_folding {{

/// The code points first, first + stride, ... up to last fold to themselves plus delta.
struct Run {{
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint8_t stride;
}};

// clang-format off
inline constexpr std::array kRuns = std::to_array<Run>({{
{rows}
}});
// clang-format on

}} // namespace engine::case_folding
""")


if __name__ == "__main__":
    main()
