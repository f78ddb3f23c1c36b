#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
} // namespace engine
class BattleModel;
class BattleScene;
class Unit;

/// What scripts act on. A script may outlive its scene, so each of these gives null when there is no such thing now.
namespace stage {

engine::Scene* scene();
engine::Node* node(std::string_view name);
BattleScene* battle();
BattleModel* battleModel();
/// The first of that name in the battle's list, which begins with the player's units.
Unit* unit(std::string_view name);

} // namespace stage
