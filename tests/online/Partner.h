#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace support {

/// A second process that runs the same test, and a line to it. The process that the test runner starts is the host; the
/// copy that the host starts is the guest.
class Partner {
public:
    Partner();
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;
    ~Partner();

    bool isHost() const { return _guest > 0; }

    void tell(const std::string& text) const;
    /// The next thing that the other has told, if it is there yet. Throws once the other has gone.
    std::optional<std::string> hear() const;

    /// Closes the line. The host then waits for the guest, and answers whether its half of the test passed.
    bool part();

private:
    int _line = -1;
    pid_t _guest = 0;
};

} // namespace support
