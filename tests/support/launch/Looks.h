#pragma once

#include "base/Size.h"
#include "support/engine/Fitting.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace support {

/// Everything below `root` lies on the screen, and no text has shrunk far to fit its place.
inline void expectFits(const engine::Node& root, const std::string& screen) {
    EXPECT_THAT(partsOffScreen(root), testing::IsEmpty()) << screen;
    EXPECT_THAT(textsShrunkBelow(root), testing::IsEmpty()) << screen;
}

/// A shape of screen and a language to draw the game in. The pixels are few, to draw fast; the design is always
/// 1080 points high, so 4:3 is 1440 points wide, 5:4 1350, 16:9 1920 and 20:9 2400.
struct Look {
    const char* name;
    engine::Size pixels;
    const char* language;

    bool isRussian() const { return std::string_view(language) == "ru"; }
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

/// Every shape of screen that the windows must fit, in both languages.
inline std::vector<Look> everyLook() {
    return {{"4x3_en", {960, 720}, "en"},   {"4x3_ru", {960, 720}, "ru"},  {"5x4_en", {900, 720}, "en"},
            {"5x4_ru", {900, 720}, "ru"},   {"16x9_en", {960, 540}, "en"}, {"16x9_ru", {960, 540}, "ru"},
            {"20x9_en", {1200, 540}, "en"}, {"20x9_ru", {1200, 540}, "ru"}};
}

/// For `INSTANTIATE_TEST_SUITE_P`: names each case by its look.
inline std::string lookName(const testing::TestParamInfo<Look>& info) {
    return info.param.name;
}

} // namespace support
