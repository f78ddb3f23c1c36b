/*
 * Gives the design size as the screen's size, and a bounds test for points measured from zero.
 */
#pragma once

#include "engine/app/Director.h"

inline engine::Size screenSize() {
    return engine::Director::shared().getDesignSize();
}

/// The edges count as outside.
inline bool isStrictlyInside(engine::Vec2 point, engine::Size size) {
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}
