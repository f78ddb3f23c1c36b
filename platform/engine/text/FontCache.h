#pragma once

#include "engine/text/GlyphAtlas.h"

namespace engine {

/// Shares each TrueType font.
class FontCache {
public:
    /// Null, with a log line, when the file is missing or no font.
    Font* fromFile(const std::string& file);
    /// What every system font name stands for. Null on a machine that lacks it.
    Font* system() { return installed(0); }

    void clear();

private:
    Font* installed(std::size_t rank);
    Font* load(const std::string& file, std::size_t fallbackRank);

    std::map<std::string, IntrusivePtr<Font>> _fonts;
    std::shared_ptr<GlyphAtlas> _atlas = std::make_shared<GlyphAtlas>();
};

} // namespace engine
