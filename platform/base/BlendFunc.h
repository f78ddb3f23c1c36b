#pragma once

namespace engine {

/// The blend factors, by their OpenGL numbers.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
    SrcAlphaSaturate,
};

/// How what is drawn mixes with what is already there.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendDisable{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendNonPremultiplied{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};

} // namespace engine
