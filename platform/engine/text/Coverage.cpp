/*
 * Makes new coverages out of a glyph's coverage: trimmed, thickened or softened. Each operation
 * chooses a rectangle, which may reach beyond the source, and a rule for the value of a pixel;
 * `derive` walks the rectangle and moves the origin along, so the glyph stays in place relative to
 * the pen. Reading outside the source gives 0, so the rules need no edge cases.
 */
#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The rectangle of `source` that begins at (x, y), each pixel given by `valueAt` of its place in the source.
template <class ValueAt>
Coverage derive(const Coverage& source, int x, int y, int width, int height, const ValueAt& valueAt) {
    // Rows count downwards but `top` upwards, hence the minus: starting 2 rows above the source,
    // at y = -2, raises `top` by 2.
    Coverage result{width, height, source.left + x, source.top - y, {}};
    result.values.reserve(static_cast<std::size_t>(width) * height);
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column)
            result.values.push_back(static_cast<std::uint8_t>(valueAt(column, row)));
    }
    return result;
}

} // namespace

Coverage Coverage::cropped() const {
    // The bounds start inside out, so the first covered pixel sets all four. If there is none,
    // `maxX` stays -1 and the result is empty.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    if (maxX < 0)
        return {};
    return derive(*this, minX, minY, maxX - minX + 1, maxY - minY + 1, [this](int x, int y) { return at(x, y); });
}

Coverage Coverage::outlined(float radius) const {
    struct Tap {
        int dx, dy;
        float weight;
    };
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<Tap> brush;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight falls from 1 to 0 over the last pixel, which smooths the rim. With radius
            // 1.5, a tap at distance 1 weighs 1 and one at distance 2 weighs 0.5.
            if (const float weight = radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                weight > 0)
                brush.push_back({dx, dy, std::min(weight, 1.f)});
        }
    }
    return derive(*this, -reach, -reach, width + 2 * reach, height + 2 * reach, [&](int x, int y) {
        float most = 0;
        for (const Tap& tap : brush)
            most = std::max(most, tap.weight * static_cast<float>(at(x + tap.dx, y + tap.dy)));
        return most;
    });
}

// Blurs along rows and then columns, which takes far fewer reads than a square brush. The weights
// form a triangle whose sum is the divisor: for radius 2, 1 + 2 + 3 + 2 + 1 = 9 = 3 * 3. An evenly
// covered area therefore keeps its value, and no sum exceeds 255 after the division.
Coverage Coverage::blurred(int radius) const {
    const auto along = [radius](const Coverage& source, int dx, int dy) {
        return derive(source, -radius * dx, -radius * dy, source.width + 2 * radius * dx,
                      source.height + 2 * radius * dy, [&](int x, int y) {
                          int sum = 0;
                          for (int i = -radius; i <= radius; ++i)
                              sum += (radius + 1 - std::abs(i)) * source.at(x + i * dx, y + i * dy);
                          return sum / ((radius + 1) * (radius + 1));
                      });
    };
    return along(along(*this, 1, 0), 0, 1);
}

} // namespace engine
