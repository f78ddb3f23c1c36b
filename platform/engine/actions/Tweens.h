#pragma once

#include "base/Color.h"
#include "base/Vec2.h"
#include "engine/actions/Action.h"

#include <functional>

namespace engine {

// Each takes its starting value from the node when it starts. Moves, "by" or "to", add up when several run at once.

ActionPtr delay(float duration);
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float duration, Vec2 scale);
ActionPtr scaleBy(float duration, Vec2 factor);
ActionPtr skewTo(float duration, Vec2 degrees);
ActionPtr skewBy(float duration, Vec2 degrees);
/// Goes the short way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Rgb color);
ActionPtr tintBy(float duration, int red, int green, int blue);
/// Leaves the node as visible as it found it.
ActionPtr blink(float duration, int blinks);
/// For a `ProgressTimer`.
ActionPtr progressTo(float duration, float percentage);
/// Hands `apply` a value that goes from `from` to `to`.
ActionPtr floatAction(float duration, float from, float to, std::function<void(float)> apply);

// These act at the next action step.
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

} // namespace engine
