#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    /// Of the top left pixel: rightwards from the pen, and upwards from the baseline.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> values;

    /// 0 outside.
    int at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0; }

    /// Without its empty margins.
    Coverage cropped() const;
    /// Grown by `radius` pixels all round, with round corners.
    Coverage outlined(float radius) const;
    Coverage blurred(int radius) const;
};

} // namespace engine
