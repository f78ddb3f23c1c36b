/*
 * Turns a bone's pose into a transform and looks up the parts of a skeleton by name. Bones, slots
 * and clips are searched from the front, so the first of several equal names wins. A name that is
 * not found gives no index or null.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const Named& item) { return item.name == name; });
    return found != list.end() ? std::optional<std::size_t>(found - list.begin()) : std::nullopt;
}

} // namespace

Transform BonePose::transform() const {
    if (rotation == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // At 90 degrees and scale 1 the x axis (1, 0) becomes (0, 1).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const Clip* SkeletonData::findClip(std::string_view name) const {
    const auto index = indexOf(clips, name);
    // Tracks and mixes keep this pointer, so `clips` must not grow once a node uses the data.
    return index ? &clips[*index] : nullptr;
}

const SkeletonData::Skin* SkeletonData::findSkin(const std::string& name) const {
    return skins.contains(name) ? &skins.at(name) : nullptr;
}

} // namespace engine
