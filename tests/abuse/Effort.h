#pragma once

#include <random>
#include <vector>

namespace abuse {

/// `count` times ABUSE_SCALE, which is 1 unless the environment says otherwise.
int scaled(int count);
/// ABUSE_SEED, or 1.
int seed();

/// The abuser's own chance, apart from the game's.
class Dice {
public:
    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return _engine() % count; }
    float upTo(float limit) { return limit * static_cast<float>(below(kSteps)) / kSteps; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Items>
    auto pick(const Items& items) {
        return items[below(std::size(items))];
    }

private:
    static constexpr std::size_t kSteps = 10'000;

    std::mt19937 _engine{static_cast<unsigned>(seed())};
};

} // namespace abuse
