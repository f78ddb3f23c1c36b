/*
 * Bends the time of an action: Ease runs the fraction through a curve and updates the inner action
 * with the result. The curves are plain functions of that fraction, and out and inOut make new
 * forms from an "in" curve. An endless action is handed back as it is, since it has no end to
 * measure a fraction against.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

class Ease : public IntervalAction {
public:
    // The base is initialised first, so the duration is read before `inner` is moved away.
    Ease(ActionPtr inner, Curve curve)
        : IntervalAction(inner->getDuration()), _inner(std::move(inner)), _curve(std::move(curve)) {}

    ActionPtr clone() const override { return ease(_inner->clone(), _curve); }
    // The turned curve makes the reverse pass through the same states backwards.
    ActionPtr reverse() const override { return ease(_inner->reverse(), curves::out(_curve)); }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        _inner->startWithTarget(target);
    }

    void update(float t) override {
        // Rounding must not leave a curve that ends at 1 just short of it.
        constexpr float kRounding = 1e-5f;
        const float bent = _curve(t);
        _inner->update(t == 1 && std::abs(bent - 1) < kRounding ? 1 : bent);
    }

    void stop() override { _inner->stop(); }

private:
    ActionPtr _inner;
    Curve _curve;
};

/// A ball dropped from 0 that comes to rest at 1: four parabolas, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    struct Arc {
        float end, apex, depth;
    };
    // Each depth is the square of the distance from apex to end, so the arcs meet at 1: at x = 1
    // the first gives 1 - 1 + 1, the second 1 - 0.25 + 0.25.
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {kSpan, 2.625f, 1 / 64.f}};
    const float x = t * kSpan;
    for (const Arc& arc : kArcs) {
        if (x < arc.end)
            return 1 - arc.depth + (x - arc.apex) * (x - arc.apex);
    }
    return 1;
}

} // namespace

ActionPtr ease(ActionPtr inner, Curve curve) {
    if (!inner || inner->getDuration() == Action::kEndless)
        return inner;
    return make_intrusive<Ease>(std::move(inner), std::move(curve));
}

namespace curves {

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f; // swings back by a tenth
    // Negative early on: t = 0.5 gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float sineIn(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

Curve powerIn(float rate) {
    // A fraction at or below 0 passes unchanged, as a negative base with a fractional exponent
    // would give NaN.
    return [rate](float t) { return rate > 0 && t > 0 ? std::pow(t, rate) : t; };
}

Curve powerOut(float rate) {
    return powerIn(rate > 0 ? 1 / rate : 1);
}

Curve bezier(float p0, float p1, float p2, float p3) {
    return [=](float t) {
        const float u = 1 - t;
        // Starts at p0 and ends at p3, so the inner action completes only when p3 is 1.
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    };
}

Curve out(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
    // With a squared curve, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

} // namespace curves

} // namespace engine
