/*
 * Answers for measures and glyphs from its caches, and fills them on the first request from the
 * typeface or, for a character that it lacks, from the fallback font. New glyphs are rasterized,
 * given their effects and put into the shared atlas.
 */
#include "engine/text/TrueTypeFont.h"

namespace engine {

Font* TrueTypeFont::fallbackFor(char32_t character) const {
    return _fallback && !_typeface->has(character) ? _fallback() : nullptr;
}

float TrueTypeFont::advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        Font* fallback = fallbackFor(character);
        entry->second = fallback ? fallback->advance(character) : _typeface->advance(character);
    }
    return entry->second;
}

// Pairs are looked up in this typeface alone; the fallback is not asked.
float TrueTypeFont::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew)
        entry->second = _typeface->kerning(left, right);
    return entry->second;
}

// The returned reference stays valid as more glyphs are added, because a map does not move its
// entries. Blanks are cached too.
const Glyph& TrueTypeFont::glyph(char32_t character, const GlyphStyle& style) {
    const auto [entry, isNew] = _glyphs.try_emplace({character, style});
    if (!isNew)
        return entry->second;
    if (Font* fallback = fallbackFor(character))
        return entry->second = fallback->glyph(character, style);

    // Cropping first leaves fewer pixels for the effects. The outline comes before the blur so
    // that its rim is softened as well.
    Coverage coverage = _typeface->rasterize(character, style.pixelsPerEm).cropped();
    if (style.outline > 0 && !coverage.values.empty())
        coverage = coverage.outlined(style.outline);
    if (style.blur > 0 && !coverage.values.empty())
        coverage = coverage.blurred(style.blur);
    return entry->second = _atlas->add(coverage, style.pixelsPerEm);
}

} // namespace engine
