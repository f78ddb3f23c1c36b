#pragma once

#include "core/runtime/Strech.h"
#include "engine/actions/Action.h"

#include <span>

/// Scales the node by the rule. Null is ignored.
void strechNode(engine::Node* node, const Strech& strech);

/// Whether the node shows, and the point, in its parent's space, lies strictly inside it.
bool checkPointInNode(const engine::Node* node, engine::Vec2 point, int /*unused*/ = 0);

/// Moves from the first point through the others at a steady speed; empty for fewer than two points.
engine::ActionPtr createRouteAction(std::span<const engine::Vec2> points, float speed);
