#pragma once

#include "base/Transform.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// Where a bone is in its parent's space. Unlike a node's, its rotation is counter-clockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const;
};

/// One animation of a skeleton. Its keys for bones are relative to the setup pose.
struct Clip {
    struct Cue {
        float time;
        std::string name;
    };
    /// The attachments that one slot shows in turn; an empty name shows none.
    struct Swaps {
        std::size_t slot;
        std::vector<Cue> cues;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Swaps> swaps;
    std::vector<Cue> events;
};

/// A skeleton file, shared by all the nodes that show it. docs/engine.md describes the form.
class SkeletonData : public RefCounted {
public:
    struct Bone {
        std::string name;
        /// An earlier bone.
        std::optional<std::size_t> parent;
        BonePose setup;
    };
    /// Slots are in drawing order.
    struct Slot {
        std::string name;
        std::size_t bone;
        std::string attachment;
        RgbaF color;
        BlendFunc blend;
    };
    struct Attachment {
        IntrusivePtr<Texture> texture;
        /// In its bone's space.
        std::array<Vertex, 4> quad;
    };
    /// For each slot, its attachments by name.
    using Skin = std::vector<std::map<std::string, Attachment, std::less<>>>;

    /// Empty, with a log line, when the file is malformed or names a bone, slot or region that does not exist.
    static IntrusivePtr<SkeletonData> load(const std::string& file, const SkeletonAtlas& atlas);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const Clip* findClip(std::string_view name) const;
    const Skin* findSkin(const std::string& name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::vector<Clip> clips;
};

} // namespace engine
