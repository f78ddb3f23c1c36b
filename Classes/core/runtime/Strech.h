#pragma once

#include "core/runtime/Conversions.h"

/// A rule that fits something into a box by scaling it, written "200x100:min" or "300x80:x[max:1.5]".
/// `strechNode` (core/device) applies one to a node.
struct Strech {
    enum class Mode { min, max, x, y, xy, none };

    static constexpr float kNoLimit = -1;

    Mode mode = Mode::none;
    engine::Size size;
    engine::Vec2 maxScale{kNoLimit, kNoLimit};
    engine::Vec2 minScale{kNoLimit, kNoLimit};

    bool empty() const { return mode == Mode::none; }

    /// The scales that fit `content`, now at `scale`. What is mirrored in x stays so.
    engine::Vec2 fit(engine::Size content, engine::Vec2 scale) const;
};

Strech::Mode strToStrechMode(std::string_view text);
Strech strToStrech(std::string_view text);

// clang-format off
template <> inline Strech::Mode strTo(std::string_view text) { return strToStrechMode(text); }
template <> inline Strech strTo(std::string_view text) { return strToStrech(text); }
// clang-format on
