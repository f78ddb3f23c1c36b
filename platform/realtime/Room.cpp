/*
 * Turns an error code into a short English text.
 */
#include "realtime/Room.h"

namespace realtime {

const char* describe(Error error) {
    switch (error) {
    case Error::None:
        return "";
    case Error::NoAnswer:
        return "The rooms do not answer";
    case Error::UnknownRegion:
        return "No such region";
    case Error::NotInLobby:
        return "Not in the lobby";
    case Error::NoMatchingRoom:
        return "No room matches";
    case Error::SeatLost:
        return "The seat is no longer held";
    }
    // Reached only by a value outside the enumerators; leaving out `default` lets compilers warn
    // when a new one has no case.
    return "Unknown error";
}

} // namespace realtime
