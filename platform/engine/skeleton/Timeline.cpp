#include "engine/skeleton/Timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// One coordinate of a curve from 0 to 1 with the control values `a` and `b`.
float cubic(float a, float b, float t) {
    return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
}

/// The curve's y where its x is `x`, by halving; x never falls along such a curve.
float alongCurve(const Timeline::Value& controls, float x) {
    constexpr int kHalvings = 10;
    float t = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < kHalvings; ++i, step /= 2)
        t += cubic(controls[0], controls[2], t) < x ? step : -step;
    return cubic(controls[1], controls[3], t);
}

} // namespace

Timeline::Value Timeline::at(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& key = next[-1];
    if (next == keys.end() || key.stepped)
        return key.value;

    const float elapsed = (time - key.time) / (next->time - key.time);
    const float share = key.curve ? alongCurve(*key.curve, elapsed) : elapsed;
    Value value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const float change = next->value[i] - key.value[i];
        value[i] = key.value[i] + (kind == Kind::Rotate && i == 0 ? std::remainder(change, 360.f) : change) * share;
    }
    return value;
}

} // namespace engine
