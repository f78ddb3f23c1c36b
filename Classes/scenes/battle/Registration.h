#pragma once

/// Books every node type of the battle in the layouts' object factory.
void registerBattleNodes();
