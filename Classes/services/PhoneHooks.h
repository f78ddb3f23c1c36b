#pragma once

#include "phone/DesktopPhone.h"

/// Registers every native with the Java side, and lets `AppHelper` ask the phone its questions.
void connectPhone();

/// The game's settings, log and scheduler, for a desktop that stands in for the phone.
phone::DesktopPhone::Host desktopPhoneHost();
