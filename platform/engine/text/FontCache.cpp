/*
 * Loads each font file once and hands out plain pointers to fonts that the map owns. The fonts
 * share one atlas, and each gets a function that looks up its fallback in this same cache when
 * asked.
 */
#include "engine/text/FontCache.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/text/TrueTypeFont.h"

namespace engine {

namespace {

/// Each is the fallback of the one before: Latin and Cyrillic, then Chinese and Japanese.
constexpr const char* kInstalledFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                           "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};

} // namespace

Font* FontCache::fromFile(const std::string& file) {
    return load(file, 0);
}

// A font from a file falls back to rank 0, rank 0 to rank 1, and so on until the list ends with
// null.
Font* FontCache::installed(std::size_t rank) {
    return rank < std::size(kInstalledFonts) ? load(kInstalledFonts[rank], rank + 1) : nullptr;
}

Font* FontCache::load(const std::string& file, std::size_t fallbackRank) {
    // The entry stays even when loading fails, so a bad file is read and logged once until
    // `clear`.
    const auto [entry, isNew] = _fonts.try_emplace(file);
    if (isNew) {
        if (auto typeface = Typeface::load(Director::shared().files().read(file).value_or("")))
            entry->second = make_intrusive<TrueTypeFont>(std::move(typeface), _atlas,
                                                         [=, this] { return installed(fallbackRank); });
        else
            log("Cannot load the font %s", file.c_str());
    }
    return entry->second.get();
}

// A font that someone still holds keeps the old atlas alive through its own pointer.
void FontCache::clear() {
    _fonts.clear();
    _atlas = std::make_shared<GlyphAtlas>();
}

} // namespace engine
