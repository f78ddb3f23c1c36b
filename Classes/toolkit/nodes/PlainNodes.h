#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "toolkit/nodes/NodeExt.h"

// The engine's plain nodes with actions, events and links: "nodeext", "spriteext" and "menuext" in layouts.

class NodeExt_ : public Extended<engine::Node> {};
class SpriteExt : public Extended<engine::Sprite> {};
class MenuExt : public Extended<engine::Menu> {};
