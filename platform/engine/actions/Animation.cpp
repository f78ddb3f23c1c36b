/*
 * Plays an Animation on a sprite. The animate function turns away null and empty animations, and
 * clone and reverse go back through it, so Animate can count on having a frame.
 */
#include "engine/actions/Animation.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

class Animate : public IntervalAction {
public:
    explicit Animate(IntrusivePtr<Animation> animation) : _animation(std::move(animation)) {
        setDuration(_animation->frameDelay * static_cast<float>(frameCount()));
    }

    ActionPtr clone() const override { return animate(_animation); }

    ActionPtr reverse() const override {
        const std::vector backwards(_animation->frames.rbegin(), _animation->frames.rend());
        return animate(make_intrusive<Animation>(backwards, _animation->frameDelay, _animation->loops));
    }

    void update(float t) override {
        // Four frames looped twice count as 8: t = 0.6 gives 4, which the modulo wraps to frame 0.
        // At t = 1 the product is 8, and the clamp holds it at 7, the last frame.
        const int shown = std::clamp(static_cast<int>(t * static_cast<float>(frameCount())), 0, frameCount() - 1);
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget()))
            sprite->setFrame(_animation->frames[shown % _animation->frames.size()].get());
    }

private:
    int frameCount() const { return static_cast<int>(_animation->frames.size()) * std::max(_animation->loops, 1); }

    IntrusivePtr<Animation> _animation;
};

} // namespace

ActionPtr animate(IntrusivePtr<Animation> animation) {
    return animation && !animation->frames.empty() ? make_intrusive<Animate>(std::move(animation)) : nullptr;
}

} // namespace engine
