#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"

namespace engine {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box round the mapped corners.
    Rect apply(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A flat map (a scale of 0) has no inverse; it gives one that sends every point far away, so nothing is hit.
    Transform inverse() const;

    constexpr bool operator==(const Transform&) const = default;
};

} // namespace engine
