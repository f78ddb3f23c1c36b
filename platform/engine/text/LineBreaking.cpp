/*
 * Splits a text into paragraphs at line feeds, and each paragraph into lines by taking pieces off
 * its front until nothing is left. Widths include kerning, and the font may load glyph measures on
 * the way.
 */
#include "engine/text/LineBreaking.h"

namespace engine {

namespace {

/// Takes as much off the front of a paragraph as fits, and at least one character.
TextLine takeLine(std::u32string_view& rest, Font& font, float limit) {
    // 0 stands for no blank yet, so a blank at the very start is no place to break.
    std::size_t lastBlank = 0;
    float widthAtBlank = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == ' ') {
            lastBlank = i;
            widthAtBlank = width;
        }
        const float wider = width + font.advance(rest[i]) + (i > 0 ? font.kerning(rest[i - 1], rest[i]) : 0);
        // With a limit of 5 and letters of 1 em, "abc def" overflows at "e". The line becomes
        // "abc" with width 3, the blank is dropped and "def" remains. The first character is
        // always taken, or the caller would loop forever.
        if (limit > 0 && wider > limit && i > 0) {
            const bool atBlank = lastBlank > 0;
            TextLine line{std::u32string(rest.substr(0, atBlank ? lastBlank : i)), atBlank ? widthAtBlank : width,
                          !atBlank};
            rest.remove_prefix(atBlank ? lastBlank + 1 : i);
            return line;
        }
        width = wider;
    }
    return {std::u32string(std::exchange(rest, {})), width, false};
}

} // namespace

std::vector<TextLine> breakLines(std::u32string_view text, Font& font, float width) {
    std::vector<TextLine> lines;
    for (bool more = !text.empty(); more;) {
        const std::size_t end = text.find('\n');
        std::u32string_view paragraph = text.substr(0, end);
        // Runs at least once, so an empty paragraph gives an empty line: "a\n\nb" makes three
        // lines.
        do
            lines.push_back(takeLine(paragraph, font, width));
        while (!paragraph.empty());
        more = end != std::u32string_view::npos;
        text.remove_prefix(more ? end + 1 : text.size());
    }
    return lines;
}

} // namespace engine
