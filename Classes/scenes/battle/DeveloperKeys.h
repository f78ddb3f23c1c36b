#pragma once

#include "base/IntrusivePtr.h"
#include "engine/input/Listeners.h"

class BattleScene;

/// For a player with `allow_cheats`: 0, 1, 2, 3 and 9 set the game's speed; F3 and F4 report a victory and a defeat to
/// the server, behind the back of the battle, which runs on.
IntrusivePtr<engine::KeyboardListener> makeDeveloperKeys(BattleScene& scene);
