#pragma once

/// Books the game's node types in the layouts' object factory.
void registration();

/// The place for a game that is built on this one to book further types, after the shared ones.
inline void gameSpecificRegistration() {}
