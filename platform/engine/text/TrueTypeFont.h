#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

#include <functional>
#include <unordered_map>

namespace engine {

/// A font whose glyphs are drawn when first needed. What its typeface lacks comes from the fallback.
class TrueTypeFont : public Font {
public:
    /// Asked only when a character is missing, since fallbacks are large; it may answer null.
    using Fallback = std::function<Font*()>;

    TrueTypeFont(std::unique_ptr<Typeface> typeface, std::shared_ptr<GlyphAtlas> atlas, Fallback fallback)
        : _typeface(std::move(typeface)), _atlas(std::move(atlas)), _fallback(std::move(fallback)) {}

    float ascent() const override { return _typeface->ascent(); }
    float lineHeight() const override { return _typeface->lineHeight(); }
    float advance(char32_t character) override;
    float kerning(char32_t left, char32_t right) override;
    const Glyph& glyph(char32_t character, const GlyphStyle& style) override;

private:
    Font* fallbackFor(char32_t character) const;

    std::unique_ptr<Typeface> _typeface;
    std::shared_ptr<GlyphAtlas> _atlas;
    Fallback _fallback;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    std::map<std::pair<char32_t, GlyphStyle>, Glyph> _glyphs;
};

} // namespace engine
