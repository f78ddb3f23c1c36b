/*
 * Computes a skeleton's pose from its setup, its clips and an earlier pose. `setToSetup` has to
 * come first, since it gives the lists the sizes that the other two methods index into.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

void Pose::setToSetup(const SkeletonData& data) {
    bones.clear();
    colors.clear();
    for (const SkeletonData::Bone& bone : data.bones)
        bones.push_back(bone.setup);
    for (const SkeletonData::Slot& slot : data.slots)
        colors.push_back(slot.color);
}

void Pose::apply(const SkeletonData& data, const Clip& clip, float time) {
    for (const Timeline& timeline : clip.timelines) {
        const Timeline::Value value = timeline.at(time);
        if (timeline.kind == Timeline::Kind::Color) {
            // For colours the target is a slot and the value replaces the tint; for the other
            // kinds it is a bone and the value is relative to the setup.
            colors[timeline.target] = {value[0], value[1], value[2], value[3]};
            continue;
        }
        // Starting from the setup, not the current pose, keeps repeated calls from adding up: a
        // setup rotation of 30 and a key of 15 give 45 each time.
        const BonePose& setup = data.bones[timeline.target].setup;
        BonePose& bone = bones[timeline.target];
        if (timeline.kind == Timeline::Kind::Rotate)
            bone.rotation = setup.rotation + value[0];
        else if (timeline.kind == Timeline::Kind::Translate)
            bone.position = setup.position + Vec2(value[0], value[1]);
        else
            bone.scale = {setup.scale.x * value[0], setup.scale.y * value[1]};
    }
}

void Pose::blendWith(const Pose& earlier, float share) {
    // `earlier` needs at least as many bones and colours as this pose.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].position = bones[i].position.lerp(earlier.bones[i].position, share);
        // Turns the shorter way round. From 350 towards 10 the difference is -340, which becomes
        // 20, so a share of 0.5 gives 360 and not 180.
        bones[i].rotation += std::remainder(earlier.bones[i].rotation - bones[i].rotation, 360.f) * share;
        bones[i].scale = bones[i].scale.lerp(earlier.bones[i].scale, share);
    }
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = colors[i].lerp(earlier.colors[i], share);
}

} // namespace engine
