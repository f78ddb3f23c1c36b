#pragma once

#include "core/runtime/Random.h"

#include <algorithm>
#include <vector>

namespace support {

/// While it lives, the game's random draws are these values, in order; the last one repeats.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<long> draws) : _draws(draws) {
        Random::setSource([this] { return _draws[std::min(_taken++, _draws.size() - 1)]; });
    }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws() { Random::setSource({}); }

    /// The draw that `Random::unit` turns into `value`.
    static long fraction(double value) { return static_cast<long>(value * Random::kRange); }

    std::size_t taken() const { return _taken; }

private:
    std::vector<long> _draws;
    std::size_t _taken = 0;
};

} // namespace support
