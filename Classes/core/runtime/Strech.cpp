/*
 * Reads a scaling rule from text and works out the scales it gives. `strToStrech` cuts off the
 * limits in brackets and then reads the box and the mode from what stands before them. `fit`
 * compares the box with the content, picks the scales by mode and bounds each axis separately.
 */
#include "core/runtime/Strech.h"

#include "core/runtime/NameTable.h"
#include "core/runtime/ParamCollection.h"

#include <algorithm>

namespace {

using Mode = Strech::Mode;

constexpr Named<Mode> kModes[] = {
    {"min", Mode::min}, {"max", Mode::max}, {"x", Mode::x}, {"y", Mode::y}, {"xy", Mode::xy}};

/// The minimum wins over the maximum.
float limited(float scale, float minimum, float maximum) {
    if (maximum != Strech::kNoLimit)
        scale = std::min(scale, maximum);
    return minimum != Strech::kNoLimit ? std::max(scale, minimum) : scale;
}

// The key for both axes wins: when it is present, the keys for single axes are not looked at.
engine::Vec2 readLimits(const ParamCollection& limits, const char* both, const char* x, const char* y) {
    if (limits.isExist(both)) {
        const float limit = limits.get<float>(both);
        return {limit, limit};
    }
    const auto single = [&](const char* key) {
        return limits.isExist(key) ? limits.get<float>(key) : Strech::kNoLimit;
    };
    return {single(x), single(y)};
}

} // namespace

engine::Vec2 Strech::fit(engine::Size content, engine::Vec2 scale) const {
    // An empty content has no ratio to the box, and dividing by its size must be avoided.
    if (content.width == 0 || content.height == 0)
        return scale;

    // The sign of x is set aside so that the limits compare magnitudes; it is put back in the
    // result.
    const float mirror = scale.x < 0 ? -1 : 1;
    const engine::Vec2 ratio(size.width / content.width, size.height / content.height);
    scale.x = std::abs(scale.x);
    // For a 200x100 box and 100x100 content the ratios are 2 and 1: `min` scales both axes by 1
    // and stays inside the box, `max` scales both by 2 and covers it.
    if (mode == Mode::min || mode == Mode::max)
        scale.x = scale.y = mode == Mode::min ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // An axis that the mode leaves out keeps its present scale, but its limits still apply below.
    if (mode == Mode::x || mode == Mode::xy)
        scale.x = ratio.x;
    if (mode == Mode::y || mode == Mode::xy)
        scale.y = ratio.y;
    return {mirror * limited(scale.x, minScale.x, maxScale.x), limited(scale.y, minScale.y, maxScale.y)};
}

Mode strToStrechMode(std::string_view text) {
    return valueNamed(kModes, text).value_or(Mode::none);
}

Strech strToStrech(std::string_view text) {
    Strech strech;
    // In "300x80:x[max:1.5]" the head is "300x80:x". Without a bracket the position is `npos` and
    // the head is the whole text. The limits must be cut off first, as their colons would mislead
    // the search for the last one.
    const std::size_t bracket = text.rfind('[');
    const std::string_view head = text.substr(0, bracket);
    if (const std::size_t colon = head.rfind(':'); colon != std::string_view::npos) {
        strech.size = strToSize(head.substr(0, colon));
        strech.mode = strToStrechMode(head.substr(colon + 1));
    }
    if (bracket != std::string_view::npos) {
        const std::string_view tail = text.substr(bracket + 1);
        const ParamCollection limits(tail.substr(0, tail.rfind(']')));
        strech.maxScale = readLimits(limits, "max", "maxx", "maxu"); // layouts spell it "maxu"
        strech.minScale = readLimits(limits, "min", "minx", "miny");
    }
    return strech;
}
