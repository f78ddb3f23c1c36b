#pragma once

#include "engine/text/Font.h"

namespace engine {

struct TextLine {
    std::u32string text;
    /// In ems.
    float width = 0;
    /// It ends inside a word that is too long for any line.
    bool splitsWord = false;
};

/// Breaks at every "\n", and at blanks so that no line is wider than `width` ems; 0 is no limit.
std::vector<TextLine> breakLines(std::u32string_view text, Font& font, float width);

} // namespace engine
