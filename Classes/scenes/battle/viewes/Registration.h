#pragma once

/// Books the node types of units, bullets and effects in the layouts' object factory.
void registerBattleViewes();
