/*
 * Breaks a text into lines, places its glyphs and draws them with their effects. Work is done in
 * two stages: a change of text, font or measures runs `layOut` at once, while a change of effects
 * merely marks the stamps stale. The next `draw` then rebuilds the stamps through `stampAll`, as
 * it also does when the pixel density changes. Lines are kept in ems and multiplied by the shown
 * size wherever points are needed.
 */
#include "engine/text/Label.h"

#include "base/Utf8.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontCache.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kShrinkStep = 0.94f;
// With steps of 0.94 the last try is the 23rd step, at about 0.241 of the font size: 4.8 for a
// size of 20.
constexpr float kSmallestShrink = 0.25f;
constexpr float kGlowPerEm = 0.15f;
constexpr float kLargestGlyphPixels = 400;
constexpr float kWidestEffectPixels = 24;

template <class Alignment>
float shareOfSlack(Alignment alignment) {
    // A value of 0 puts none of the free space before the text, 1 puts half and 2 all of it.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void Label::setString(const std::string& text) {
    if (text != _string) {
        _string = text;
        layOut();
    }
}

bool Label::setTrueTypeFont(const std::string& file) {
    Font* font = Director::shared().fonts().fromFile(file);
    if (font)
        useFont(font, file, false);
    return font != nullptr;
}

bool Label::setBitmapFont(const std::string& file, Vec2 imageOffset) {
    const auto font = BitmapFont::load(file, imageOffset);
    if (!font)
        return false;
    // Must come before `useFont`, which lays the text out at this size.
    _fontSize = font->size();
    useFont(font.get(), file, true);
    return true;
}

void Label::setSystemFontName(const std::string& name) {
    _systemFontName = name;
    useFont(Director::shared().fonts().system(), name, false);
}

// A name ending in ".ttf" whose file fails to load still ends up with the system font.
void Label::setFontName(const std::string& name) {
    const bool namesFile = name.ends_with(".ttf") || Director::shared().files().exists(name);
    if (!namesFile || !setTrueTypeFont(name))
        setSystemFontName(name);
}

void Label::useFont(Font* font, const std::string& name, bool isBitmap) {
    _font = font;
    _fontName = name;
    _hasBitmapFont = isBitmap;
    layOut();
}

// Clears the lines first, so that without a font there are none; `textHeight` and `getEndOfText`
// rely on that before they touch the font.
void Label::layOut() {
    if (!_font && !_string.empty())
        _font = Director::shared().fonts().system();
    _stampedDensity = 0;
    _lines.clear();

    const std::u32string text = decodeUtf8(_string);
    const float limit = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    const bool mustFit = _dimensions.width > 0 && _dimensions.height > 0;
    // The limit is turned into ems for each size: 100 points are 5 ems at size 20. A limit of 0
    // stays 0, which means no limit. Unless both dimensions are set, the first pass is the last.
    for (_shownSize = _fontSize; _font && _shownSize > 0; _shownSize *= kShrinkStep) {
        _lines = breakLines(text, *_font, limit / _shownSize);
        // `textHeight` reads the lines and the shown size, so both must be up to date here. A
        // split word counts as not fitting, even when the height is enough.
        const bool fits = textHeight() <= _dimensions.height && std::ranges::none_of(_lines, &TextLine::splitsWord);
        if (!mustFit || fits || _shownSize < _fontSize * kSmallestShrink)
            break;
    }

    const float widest = _lines.empty() ? 0 : std::ranges::max(_lines, {}, &TextLine::width).width * _shownSize;
    setContentSize({_dimensions.width > 0 ? _dimensions.width : widest,
                    _dimensions.height > 0 ? _dimensions.height : textHeight()});
}

float Label::textHeight() const {
    const auto count = static_cast<float>(_lines.size());
    return _lines.empty() ? 0 : count * _font->lineHeight() * _shownSize + (count - 1) * _lineSpacing;
}

Vec2 Label::startOfLine(std::size_t index) const {
    const Size box = getContentSize();
    // The y axis points up. In a box 100 high, a centred text of 40 has its top at 100 - 60 / 2 =
    // 70, and the first baseline lies one ascent lower.
    const float top = box.height - (box.height - textHeight()) * shareOfSlack(_vertical);
    const float pitch = _font->lineHeight() * _shownSize + _lineSpacing;
    return {(box.width - _lines[index].width * _shownSize) * shareOfSlack(_horizontal),
            top - _font->ascent() * _shownSize - pitch * static_cast<float>(index)};
}

Vec2 Label::getEndOfText() const {
    return _lines.empty() ? Vec2() : startOfLine(_lines.size() - 1) + Vec2(_lines.back().width * _shownSize, 0);
}

// Stamps are drawn in the order they are added, so shadow, glow and outline must come before the
// letters that cover them. The shadow is as thick as the outlined letters.
void Label::stampAll(float density) {
    _stampedDensity = density;
    _stamps.clear();
    const auto pixels = [density](float points) { return std::clamp(points * density, 0.f, kWidestEffectPixels); };
    // Larger letters are rasterized at the cap and stretched, which works because a glyph's area
    // is in ems.
    const int em = static_cast<int>(std::clamp(std::round(_shownSize * density), 1.f, kLargestGlyphPixels));
    const float outline = _outline ? pixels(_outline->width) : 0;

    if (_shadow)
        stamp({em, outline, static_cast<int>(pixels(static_cast<float>(_shadow->blur)))}, _shadow->offset,
              RgbaF(_shadow->color));
    if (_glow)
        stamp({em, outline + 1, static_cast<int>(pixels(_shownSize * kGlowPerEm))}, {}, RgbaF(*_glow));
    if (_outline)
        stamp({em, outline, 0}, {}, RgbaF(_outline->color));
    stamp({em, 0, 0}, {}, std::nullopt);
}

// Goes through the text with a pen, as `takeLine` did when measuring. A blank adds no stamp but
// still moves the pen. The glyph is copied, since its area is changed from ems to points here and
// the font's own must stay as it is.
void Label::stamp(const GlyphStyle& style, Vec2 offset, std::optional<RgbaF> color) {
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        Vec2 pen = startOfLine(index) + offset;
        char32_t previous = 0;
        for (const char32_t character : _lines[index].text) {
            if (previous != 0)
                pen.x += _font->kerning(previous, character) * _shownSize;
            if (Glyph glyph = _font->glyph(character, style); glyph.texture) {
                glyph.area = {pen + glyph.area.origin * _shownSize, glyph.area.size * _shownSize};
                _stamps.push_back({std::move(glyph), color});
            }
            pen.x += _font->advance(character) * _shownSize;
            previous = character;
        }
    }
}

// A screen of 1.3 pixels per point gives 1.5, and one of 0.4 gives 1. The density is never 0, so a
// `_stampedDensity` of 0 always forces new stamps.
void Label::draw(Renderer& renderer, const DrawContext& context) {
    // Glyphs get at least the screen's pixels, in steps coarse enough that resizing the window makes few new ones.
    const float density = std::max(1.f, std::ceil(renderer.getPixelsPerPoint() * 2) / 2);
    if (density != _stampedDensity)
        stampAll(density);

    // Effects keep their own colour and take just the node's opacity; the letters take its whole
    // tint.
    const RgbaF opacity(1, 1, 1, context.tint.a);
    for (const auto& [glyph, color] : _stamps) {
        renderer.add({glyph.texture.get(), getProgramState(), kBlendPremultiplied, getGlobalZOrder()},
                     {context.transform, color ? *color * opacity : context.tint}, glyph.area, glyph.uv);
    }
}

} // namespace engine
