/*
 * Gives angle conversions and a value type for 2D vector arithmetic. What needs no square root can
 * run at compile time. The compound operators build on the binary ones, and lengths and distances
 * on dot, so a change to those carries through.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.f);
}
constexpr float toDegrees(float radians) {
    return radians * (180.f / std::numbers::pi_v<float>);
}

/// A point or a direction in design points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    // Compares exactly, so two results that differ by rounding are not equal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counterclockwise of this vector: (1, 0) cross (0, 1) is 1.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    // Enough for comparing distances, as long as the other side is squared too.
    constexpr float distanceSquared(Vec2 other) const { return (*this - other).lengthSquared(); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    // `t` is not clamped: 1.5 gives a point beyond `to`, by half the way.
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }

    /// The zero vector stays zero.
    Vec2 normalized() const {
        const float norm = length();
        return norm > 0 ? *this / norm : Vec2();
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

} // namespace engine
