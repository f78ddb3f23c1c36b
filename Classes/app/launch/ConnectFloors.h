#pragma once

/// Installs every call that a lower floor makes upwards, the whole set at once; docs/architecture.md lists them.
/// Each start of the application installs them again (a relaunch inside it does not), so a test that has replaced
/// one for itself gets the game's back.
void connectFloors();
