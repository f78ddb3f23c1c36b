#pragma once

#include <functional>

/// The device's wall clock, in whole seconds.
class DeviceClock {
public:
    static int now();
    /// Takes the time from `source` instead; an empty one brings the clock back.
    static void setSource(std::function<int()> source) { _source = std::move(source); }

private:
    static inline std::function<int()> _source;
};
