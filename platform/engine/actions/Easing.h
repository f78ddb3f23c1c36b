#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// Maps the fraction of the time to the fraction of the change.
using Curve = std::function<float(float)>;

/// `inner` with its time bent by `curve`; empty when `inner` is.
ActionPtr ease(ActionPtr inner, Curve curve);

namespace curves {

float bounceIn(float t);
float backIn(float t);
float sineIn(float t);

Curve powerIn(float rate);
/// t to the power 1 / rate.
Curve powerOut(float rate);
/// The cubic polynomial with these four control values.
Curve bezier(float p0, float p1, float p2, float p3);

/// An "in" curve turned round, so that it acts at the end.
Curve out(Curve in);
/// An "in" curve for the first half and its mirror image for the second.
Curve inOut(Curve in);

} // namespace curves

} // namespace engine
