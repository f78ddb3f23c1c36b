#pragma once

#include "base/Alignment.h"
#include "engine/scene/Node.h"
#include "engine/text/LineBreaking.h"

namespace engine {

/// A text. Its content size follows every change at once. Given both a width and a height, it shrinks its letters
/// until the text fits, so that a long translation is never cut off.
class Label : public Node {
public:
    struct Shadow {
        Rgba color;
        Vec2 offset;
        int blur = 0;
    };
    struct Outline {
        Rgba color;
        float width = 1;
    };

    Label() { setAnchor({0.5f, 0.5f}); }

    const std::string& getString() const { return _string; }
    virtual void setString(const std::string& text);

    // The font is the one set last. A file that cannot be used gives false and changes nothing.
    bool setTrueTypeFont(const std::string& file);
    bool setBitmapFont(const std::string& file, Vec2 imageOffset = {});
    virtual void setSystemFontName(const std::string& name);
    virtual const std::string& getSystemFontName() const { return _systemFontName; }
    /// A TrueType file when there is one of that name, else a system font.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    bool hasBitmapFont() const { return _hasBitmapFont; }
    float getFontSize() const { return _fontSize; }
    void setFontSize(float size) { rebreak(_fontSize, size); }
    /// The font size that the letters are drawn at: less than `getFontSize` when the text had to shrink to fit.
    float getShownFontSize() const { return _shownSize; }

    /// A width or height of 0 follows the text.
    Size getDimensions() const { return _dimensions; }
    void setDimensions(Size size) { rebreak(_dimensions, size); }
    void setWidth(float width) { setDimensions({width, _dimensions.height}); }
    /// Breaks lines as a width does, but the label stays as narrow as its text.
    void setMaxLineWidth(float width) { rebreak(_maxLineWidth, width); }
    float getLineSpacing() const { return _lineSpacing; }
    void setLineSpacing(float spacing) { rebreak(_lineSpacing, spacing); }
    HAlign getHorizontalAlignment() const { return _horizontal; }
    void setHorizontalAlignment(HAlign alignment) { rebreak(_horizontal, alignment); }
    VAlign getVerticalAlignment() const { return _vertical; }
    void setVerticalAlignment(VAlign alignment) { rebreak(_vertical, alignment); }

    // Nothing switches an effect off.
    const std::optional<Shadow>& getShadow() const { return _shadow; }
    void setShadow(std::optional<Shadow> shadow) { restyle(_shadow, shadow); }
    const std::optional<Outline>& getOutline() const { return _outline; }
    void setOutline(std::optional<Outline> outline) { restyle(_outline, outline); }
    const std::optional<Rgba>& getGlow() const { return _glow; }
    void setGlow(std::optional<Rgba> color) { restyle(_glow, color); }

    /// Where the next character would go, on the baseline.
    Vec2 getEndOfText() const;

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    struct Stamp {
        Glyph glyph;
        /// Nothing for the letters themselves, which take the node's colour.
        std::optional<RgbaF> color;
    };

    template <class T>
    void rebreak(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            layOut();
    }
    template <class T>
    void restyle(T& field, const T& value) {
        field = value;
        _stampedDensity = 0;
    }

    void useFont(Font* font, const std::string& name, bool isBitmap);
    void layOut();
    float textHeight() const;
    Vec2 startOfLine(std::size_t index) const;
    void stampAll(float density);
    void stamp(const GlyphStyle& style, Vec2 offset, std::optional<RgbaF> color);

    std::string _string;
    std::string _fontName;
    std::string _systemFontName;
    IntrusivePtr<Font> _font;
    bool _hasBitmapFont = false;
    float _fontSize = 20;
    Size _dimensions;
    float _maxLineWidth = 0;
    float _lineSpacing = 0;
    HAlign _horizontal = HAlign::Left;
    VAlign _vertical = VAlign::Top;
    std::optional<Shadow> _shadow;
    std::optional<Outline> _outline;
    std::optional<Rgba> _glow;

    std::vector<TextLine> _lines;
    /// The font size, or less when the text had to shrink.
    float _shownSize = 0;
    std::vector<Stamp> _stamps;
    /// The glyph pixels per point that the stamps were made for; 0 when they are stale.
    float _stampedDensity = 0;
};

} // namespace engine
