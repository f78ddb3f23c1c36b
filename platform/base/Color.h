#pragma once

#include <cstdint>

namespace engine {

/// Red, green and blue, 0 to 255; white by default, which leaves what it tints unchanged.
struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Rgb&) const = default;
};

/// A colour with its opacity, 0 to 255, not premultiplied.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Rgba(Rgb color, std::uint8_t a = 255) : Rgba(color.r, color.g, color.b, a) {}

    /// From 0xRRGGBBAA.
    static constexpr Rgba fromBits(unsigned long bits) {
        return Rgba(bits >> 24 & 0xFF, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
    }

    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// A colour with its opacity, 0 to 1, not premultiplied.
struct RgbaF {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr RgbaF() = default;
    constexpr RgbaF(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr explicit RgbaF(Rgba color) : RgbaF(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f) {}

    constexpr RgbaF operator*(RgbaF other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr RgbaF lerp(RgbaF to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr bool operator==(const RgbaF&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};

} // namespace engine
