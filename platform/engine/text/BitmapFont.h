#pragma once

#include "engine/text/Font.h"

namespace engine {

/// A font of ready pictures, from a ".fnt" text and its one page. It has no outlines and no blur.
class BitmapFont : public Font {
public:
    /// `imageOffset` is where the font's picture lies within the page. Empty when either file cannot be used.
    static IntrusivePtr<BitmapFont> load(const std::string& file, Vec2 imageOffset);

    /// The size at which its pictures are shown as they are.
    float size() const { return _size; }

    float ascent() const override { return _ascent; }
    float lineHeight() const override { return _lineHeight; }
    float advance(char32_t character) override { return _characters[character].advance; }
    float kerning(char32_t left, char32_t right) override { return _kernings[{left, right}]; }
    const Glyph& glyph(char32_t character, const GlyphStyle&) override { return _characters[character].glyph; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    float _size = 1;
    float _ascent = 0;
    float _lineHeight = 0;
    std::map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace engine
