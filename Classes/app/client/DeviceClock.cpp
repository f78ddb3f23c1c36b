/*
 * Asks the replacement source if one is set, otherwise the system.
 */
#include "app/client/DeviceClock.h"

#include <ctime>

int DeviceClock::now() {
    return _source ? _source() : static_cast<int>(std::time(nullptr));
}
