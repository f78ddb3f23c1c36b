#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// A run of pictures for a sprite. It never changes, so actions share it.
class Animation : public RefCounted {
public:
    Animation(std::vector<IntrusivePtr<SpriteFrame>> frames, float frameDelay, int loops = 1)
        : frames(std::move(frames)), frameDelay(frameDelay), loops(loops) {}

    const std::vector<IntrusivePtr<SpriteFrame>> frames;
    const float frameDelay;
    const int loops;
};

/// Shows the frames on a `Sprite`, and leaves the last one. Empty for an animation without frames.
ActionPtr animate(IntrusivePtr<Animation> animation);

} // namespace engine
