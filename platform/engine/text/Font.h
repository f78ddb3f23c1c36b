#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// How a glyph's picture is wanted, in pixels.
struct GlyphStyle {
    int pixelsPerEm = 0;
    float outline = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default; // NOLINT(modernize-use-nullptr): the 0 is the compiler's.
};

struct Glyph {
    /// Null for a blank.
    IntrusivePtr<Texture> texture;
    Rect uv;
    /// In ems, from the pen on the baseline.
    Rect area;
};

/// The measures of characters, in ems, and their pictures.
class Font : public RefCounted {
public:
    virtual float ascent() const = 0;
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual const Glyph& glyph(char32_t character, const GlyphStyle& style) = 0;
};

} // namespace engine
