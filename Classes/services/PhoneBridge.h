#pragma once

#include "phone/DesktopPhone.h"

/// Gives the Java side every native that it calls back.
void registerPhoneNatives();

/// The game's settings, log and scheduler, for a desktop that stands in for the phone.
phone::DesktopPhone::Host desktopPhoneHost();
