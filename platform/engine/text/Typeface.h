#pragma once

#include "engine/text/Coverage.h"

#include <memory>
#include <string>

namespace engine {

/// A TrueType file. Its measures are in ems, so a text breaks at the same places at any window size.
class Typeface {
public:
    /// Null when the bytes are no font.
    static std::unique_ptr<Typeface> load(std::string bytes);

    virtual ~Typeface() = default;

    virtual float ascent() const = 0;
    virtual float lineHeight() const = 0;
    virtual bool has(char32_t character) const = 0;
    virtual float advance(char32_t character) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    virtual Coverage rasterize(char32_t character, int pixelsPerEm) = 0;
};

} // namespace engine
