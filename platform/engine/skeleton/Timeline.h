#pragma once

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// Up to four numbers that change together over a clip: an angle, an offset, a scale or a colour.
struct Timeline {
    enum class Kind { Rotate, Translate, Scale, Color };
    using Value = std::array<float, 4>;

    struct Key {
        float time = 0;
        Value value{};
        /// How the value goes on to the next key: it holds, follows a Bezier curve by its two control points, or else
        /// goes straight.
        bool stepped = false;
        std::optional<Value> curve;
    };

    Kind kind;
    /// The slot for a colour, else the bone.
    std::size_t target;
    /// In order of time; never empty.
    std::vector<Key> keys;

    /// The first and the last key hold beyond their times.
    Value at(float time) const;
};

} // namespace engine
