#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a particle file says; docs/engine.md describes the form.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0, high = 0;
    };

    /// Nothing, with a log line, when the file or its image cannot be read.
    static std::optional<ParticleSettings> load(const std::string& file);

    IntrusivePtr<SpriteFrame> image;
    BlendFunc blend = kBlendPremultiplied;
    /// Particles each second, for `duration` seconds; for ever when that is negative.
    float rate = 0;
    float duration = -1;
    /// Particles at once, at the start.
    int burst = 0;
    Range life, x, y, speed, angle, rotation, spin, startSize, endSize;
    Vec2 gravity;
    RgbaF startColor, endColor;
};

} // namespace engine
