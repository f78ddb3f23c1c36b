/*
 * Makes the basic actions that change a node's properties. Most go through Tween, which works in
 * two stages: at the start its plan reads the node and gives a step, and each update then calls
 * that step with the fraction of time. Instant covers effects that take no time, and Blink has a
 * class of its own because it must restore the node when stopped. Kinds that go by an offset or
 * factor carry a recipe for their reverse; those that only name a goal have none, as they cannot
 * tell where they began.
 */
#include "engine/actions/Tweens.h"

#include "engine/render/ProgressTimer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

using Step = std::function<void(Node&, float t)>;
/// Looks at the node as the action starts, and gives the steps from there.
using Plan = std::function<Step(const Node&)>;
using Reversal = std::function<ActionPtr()>;

class Tween : public IntervalAction {
public:
    Tween(float duration, Plan plan, Reversal reversal)
        : IntervalAction(duration), _plan(std::move(plan)), _reversal(std::move(reversal)) {}

    // Copies the plan but not the step, so a clone shares no running state with this action and
    // has to be started itself.
    ActionPtr clone() const override { return make_intrusive<Tween>(getDuration(), _plan, _reversal); }
    ActionPtr reverse() const override { return _reversal ? _reversal() : nullptr; }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Planned anew at every start, so a repeated "by" action goes on from where the last round
        // left the node.
        _step = _plan(*target);
    }
    void update(float t) override { _step(*getTarget(), t); }

private:
    Plan _plan;
    Reversal _reversal;
    // Empty until the first start, so update must not come before startWithTarget.
    Step _step;
};

class Instant : public InstantAction {
public:
    using Effect = std::function<void(Node&)>;

    Instant(Effect effect, Effect opposite) : _effect(std::move(effect)), _opposite(std::move(opposite)) {}

    ActionPtr clone() const override { return make_intrusive<Instant>(_effect, _opposite); }
    ActionPtr reverse() const override { return make_intrusive<Instant>(_opposite, _effect); }
    // Acts on every update. A plain step updates it once and marks it done, and the composites
    // keep track so that it fires once a run.
    void update(float) override { _effect(*getTarget()); }

private:
    Effect _effect;
    Effect _opposite;
};

class Blink : public IntervalAction {
public:
    Blink(float duration, int blinks) : IntervalAction(duration), _blinks(blinks) {}

    ActionPtr clone() const override { return blink(getDuration(), _blinks); }
    ActionPtr reverse() const override { return clone(); }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        _wasVisible = target->isVisible();
    }
    void update(float t) override {
        // Each blink is hidden first, then visible: with 2 blinks, t = 0.1 gives 0.2, hidden, and
        // t = 0.3 gives 0.6, visible. The end restores the state found at the start.
        getTarget()->setVisible(t >= 1 ? _wasVisible : std::fmod(t * static_cast<float>(_blinks), 1.f) > 0.5f);
    }
    // Without this, a blink cut short in a hidden phase would leave the node hidden.
    void stop() override { getTarget()->setVisible(_wasVisible); }

private:
    int _blinks;
    bool _wasVisible = true;
};

ActionPtr tween(float duration, Plan plan, Reversal reversal = {}) {
    return make_intrusive<Tween>(duration, std::move(plan), std::move(reversal));
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, float t) {
    // Adding the difference back to `from` may miss `to` by a rounding error, hence the separate
    // case for 1.
    return t == 1 ? to : from + (to - from) * t;
}

// The ends are ints because a goal may lie outside a byte: from 200 to 300, t = 0.5 gives 250, and
// from t = 0.55 on the result stays at 255. The clamp also catches an ease's overshoot, which
// would otherwise not fit the cast.
std::uint8_t mixByte(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::round(mix<float>(from, to, t)), 0.f, 255.f));
}

/// Takes a property from its value at the start to `goal` of that value.
template <class T, class Goal>
Plan towards(T (Node::*get)() const, void (Node::*set)(T), Goal goal) {
    return [=](const Node& started) {
        const T from = (started.*get)();
        // The goal is worked out once, at the start; later changes to the property by others are
        // overwritten.
        return [=, to = goal(from)](Node& node, float t) { (node.*set)(mix<T>(from, to, t)); };
    };
}

template <class Goal>
Plan travel(Goal goal, float height, int jumps) {
    return [=](const Node& started) {
        const Vec2 from = started.getPosition();
        // `last` is where this step alone would have put the node, kept from one call to the next;
        // hence the mutable lambda.
        return [=, to = goal(from), last = from](Node& node, float t) mutable {
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.f);
            // The added parabola is 0 at both ends of a jump and reaches `height` halfway, where 4
            // * 0.5 * 0.5 is 1. With no jumps it stays 0, which makes a plain move.
            const Vec2 next = mix(from, to, t) + Vec2(0, 4 * height * arc * (1 - arc));
            // Keeps what others have added since the last call: if this step last put the node at
            // x = 10, it now stands at 12 and `next` is 15, it goes to 17.
            node.setPosition(next + (node.getPosition() - std::exchange(last, next)));
        };
    };
}

Plan tint(bool relative, int red, int green, int blue) {
    return [=](const Node& started) {
        const Rgb from = started.getColor();
        // Starting from black makes the goal the given colour itself, so one plan serves both
        // tintTo and tintBy.
        const Rgb base = relative ? from : kBlack;
        return [=](Node& node, float t) {
            node.setColor({mixByte(from.r, base.r + red, t), mixByte(from.g, base.g + green, t),
                           mixByte(from.b, base.b + blue, t)});
        };
    };
}

Plan fade(std::uint8_t to) {
    return [to](const Node& started) {
        return [to, from = started.getOpacity()](Node& node, float t) { node.setOpacity(mixByte(from, to, t)); };
    };
}

} // namespace

ActionPtr delay(float duration) {
    // Being a floatAction, a delay has a reverse, so a sequence that contains one can still be
    // reversed.
    return floatAction(duration, 0, 0, [](float) {});
}

ActionPtr moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return tween(duration, travel([=](Vec2) { return position; }, height, jumps));
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    // The reverse is made only on request. Building it here at once would build its own reverse in
    // turn, without end; fadeIn and fadeOut name each other in the same way.
    return tween(duration, travel([=](Vec2 from) { return from + offset; }, height, jumps),
                 [=] { return jumpBy(duration, -offset, height, jumps); });
}

ActionPtr scaleTo(float duration, Vec2 scale) {
    return tween(duration, towards<Vec2>(&Node::getScale, &Node::setScale, [=](Vec2) { return scale; }));
}

ActionPtr scaleBy(float duration, Vec2 factor) {
    const auto goal = [=](Vec2 from) { return Vec2(from.x * factor.x, from.y * factor.y); };
    return tween(duration, towards<Vec2>(&Node::getScale, &Node::setScale, goal), [=] {
        // A factor of 2 is undone by 0.5, but scaling by 0 loses the old size, so there is no
        // reverse.
        return factor.x != 0 && factor.y != 0 ? scaleBy(duration, {1 / factor.x, 1 / factor.y}) : nullptr;
    });
}

ActionPtr skewTo(float duration, Vec2 degrees) {
    return tween(duration, towards(&Node::getSkew, &Node::setSkew, [=](Vec2) { return degrees; }));
}

ActionPtr skewBy(float duration, Vec2 degrees) {
    return tween(duration, towards(&Node::getSkew, &Node::setSkew, [=](Vec2 from) { return from + degrees; }),
                 [=] { return skewBy(duration, -degrees); });
}

ActionPtr rotateTo(float duration, float degrees) {
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the node turns on to
    // 370 rather than back by 340.
    const auto goal = [=](float from) { return from + std::remainder(degrees - from, 360.f); };
    return tween(duration, towards(&Node::getRotation, &Node::setRotation, goal));
}

ActionPtr rotateBy(float duration, float degrees) {
    return tween(duration, towards(&Node::getRotation, &Node::setRotation, [=](float from) { return from + degrees; }),
                 [=] { return rotateBy(duration, -degrees); });
}

ActionPtr fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, fade(opacity));
}

ActionPtr fadeIn(float duration) {
    // Starts from the node's present opacity, not from 0, so a node that is already opaque shows
    // no change.
    return tween(duration, fade(255), [=] { return fadeOut(duration); });
}

ActionPtr fadeOut(float duration) {
    return tween(duration, fade(0), [=] { return fadeIn(duration); });
}

ActionPtr tintTo(float duration, Rgb color) {
    return tween(duration, tint(false, color.r, color.g, color.b));
}

ActionPtr tintBy(float duration, int red, int green, int blue) {
    return tween(duration, tint(true, red, green, blue), [=] { return tintBy(duration, -red, -green, -blue); });
}

ActionPtr blink(float duration, int blinks) {
    return make_intrusive<Blink>(duration, blinks);
}

ActionPtr progressTo(float duration, float percentage) {
    return tween(duration, [=](const Node& started) {
        const auto* timer = dynamic_cast<const ProgressTimer*>(&started);
        return [=, from = timer ? timer->getPercentage() : 0](Node& node, float t) {
            // The pointer only tells whether the node is a ProgressTimer; others are left alone.
            // The cast holds because Tween hands its step the same node that the plan looked at.
            if (timer)
                static_cast<ProgressTimer&>(node).setPercentage(mix(from, percentage, t));
        };
    });
}

ActionPtr floatAction(float duration, float from, float to, std::function<void(float)> apply) {
    // Takes its own copy of `apply`, so it has to come before the move below. It keeps no state,
    // and so the same step can serve each start.
    const Step step = [=](Node&, float t) { apply(mix(from, to, t)); };
    return tween(
        duration, [step](const Node&) { return Step(step); },
        [=, apply = std::move(apply)] { return floatAction(duration, to, from, apply); });
}

ActionPtr call(std::function<void()> function) {
    const auto effect = [function = std::move(function)](Node&) { function(); };
    // The function is its own opposite, so a reversed sequence still makes the call.
    return make_intrusive<Instant>(effect, effect);
}

ActionPtr show() {
    return make_intrusive<Instant>([](Node& node) { node.setVisible(true); },
                                   [](Node& node) { node.setVisible(false); });
}

ActionPtr hide() {
    return show()->reverse();
}

ActionPtr removeSelf() {
    const auto effect = [](Node& node) { node.removeFromParent(); };
    return make_intrusive<Instant>(effect, effect);
}

} // namespace engine
