#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Where a skeleton's bones are, and how its slots are tinted, at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<RgbaF> colors;

    void setToSetup(const SkeletonData& data);
    /// Sets what the clip has keys for, and leaves the rest.
    void apply(const SkeletonData& data, const Clip& clip, float time);
    /// Moves back towards `earlier`, all the way at a share of 1.
    void blendWith(const Pose& earlier, float share);
};

} // namespace engine
