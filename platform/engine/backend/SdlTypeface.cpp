/*
 * Implements the engine's typeface with SDL_ttf, reading the font from bytes held in memory. One
 * very large instance answers the questions about measures, in ems, while glyph pictures come from
 * instances opened at the size asked for. All instances share the same bytes and stay cached until
 * the typeface goes.
 */
#include "engine/backend/Surfaces.h"
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

/// The library measures in whole pixels, so ems are read off a very large size.
constexpr int kMeasuringSize = 1024;

class SdlTypeface : public Typeface {
public:
    explicit SdlTypeface(std::string bytes) : _bytes(std::move(bytes)), _measures(atSize(kMeasuringSize)) {}

    bool isUsable() const { return _measures != nullptr; }

    float ascent() const override { return ems(TTF_FontAscent(_measures)); }
    float lineHeight() const override { return ems(TTF_FontHeight(_measures)); }
    bool has(char32_t character) const override { return TTF_GlyphIsProvided32(_measures, character) != 0; }

    float advance(char32_t character) const override {
        // Stays 0 if the library cannot measure the character.
        int advance = 0;
        TTF_GlyphMetrics32(_measures, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return ems(advance);
    }

    float kerning(char32_t left, char32_t right) const override {
        return ems(TTF_GetFontKerningSizeGlyphs32(_measures, left, right));
    }

    Coverage rasterize(char32_t character, int pixelsPerEm) override {
        TTF_Font* font = atSize(pixelsPerEm);
        int left = 0, top = 0;
        if (!font || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0)
            return {};
        // A "shaded" surface holds the coverage itself, one byte to a pixel. It spans the line and the glyph.
        const auto surface = own(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface)
            return {};
        // The surface starts at the pen, or further left if the glyph reaches there: a left edge
        // of -2 gives -2, one of 3 gives 0. Likewise its top is the font's ascent unless the glyph
        // rises higher.
        Coverage coverage{surface->w, surface->h, std::min(left, 0), std::max(top, TTF_FontAscent(font)), {}};
        for (int y = 0; y < surface->h; ++y) {
            // Rows may be padded to `pitch` bytes, so only the first `w` of each are copied.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            coverage.values.insert(coverage.values.end(), row, row + surface->w);
        }
        return coverage;
    }

private:
    using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    // At the measuring size, 512 pixels make 0.5 em.
    static float ems(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

    // A size that fails to open is remembered as null too, and is not tried again.
    TTF_Font* atSize(int pixelsPerEm) {
        if (!_sizes.contains(pixelsPerEm)) {
            TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())),
                                            SDL_TRUE, pixelsPerEm);
            if (font)
                TTF_SetFontHinting(font, TTF_HINTING_NONE);
            _sizes.emplace(pixelsPerEm, FontPtr(font, TTF_CloseFont));
        }
        return _sizes.at(pixelsPerEm).get();
    }

    // The order of these members matters: `_measures` is opened from the bytes into the cache, and
    // on destruction the fonts close before the bytes they read from are freed.
    std::string _bytes;
    std::map<int, FontPtr> _sizes;
    TTF_Font* _measures;
};

} // namespace

std::unique_ptr<Typeface> Typeface::load(std::string bytes) {
    // The library is started once, at the first call, and a failure then holds for every later
    // one.
    static const bool initialized = TTF_Init() == 0;
    if (!initialized || bytes.empty())
        return nullptr;
    auto typeface = std::make_unique<SdlTypeface>(std::move(bytes));
    return typeface->isUsable() ? std::move(typeface) : nullptr;
}

} // namespace engine
