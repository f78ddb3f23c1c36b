#pragma once

#include "base/Transform.h"
#include "engine/text/Coverage.h"
#include "engine/text/Font.h"

namespace engine {

/// Packs the glyphs of all fonts and sizes into shared pages, shelf by shelf, so that texts batch together.
class GlyphAtlas {
public:
    Glyph add(const Coverage& coverage, int pixelsPerEm);

private:
    /// The page being filled; the full ones live on in their glyphs.
    IntrusivePtr<Texture> _page;
    int _x = 0;
    int _shelfTop = 0;
    int _shelfBottom = 0;
};

} // namespace engine
