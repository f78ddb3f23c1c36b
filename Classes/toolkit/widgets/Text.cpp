/*
 * Shows a text and keeps the first non-empty one in `_source`, from which `onChangeLocalisation`
 * rebuilds what is shown: macros are expanded first, then the result is localised. That text goes
 * through `setString` too, but cannot replace a source that is already set.
 */
#include "toolkit/widgets/Text.h"

#include "core/device/NodeHelpers.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/resources/Localization.h"

Text::Text() {
    Label::setSystemFontName("Tahoma");
    useLocation(true);
}

bool Text::init(const std::string& bitmapFont, const std::string& text, float maxLineWidth, engine::HAlign alignment,
                engine::Vec2 imageOffset) {
    constexpr float kFallbackSize = 27;
    if (!bitmapFont.empty() && setBitmapFont(bitmapFont, imageOffset)) {
        setMaxLineWidth(maxLineWidth);
    } else {
        setSystemFontName("Arial");
        // Comes after the font name, whose setter applies `_fontSize`. Going through `Label`
        // leaves `_fontSize` itself unchanged.
        Label::setFontSize(kFallbackSize);
    }
    setString(text);
    setHorizontalAlignment(alignment);
    return true;
}

void Text::setString(const std::string& text) {
    if (_source.empty())
        _source = text;
    Label::setString(text);
    strechNode(this, _strech);
}

void Text::useLocation(bool follow) {
    // Dropped first, so that a repeated call does not subscribe twice.
    _subscriptions.clear();
    if (follow)
        _subscriptions.add(Localization::shared().observerChanged, this, &Text::onChangeLocalisation);
}

void Text::onChangeLocalisation() {
    if (hasBitmapFont())
        setBitmapFont(std::string(getFontName()));
    setString(Localization::shared().locale(xmlLoader::macros::parse(_source)));
}

void Text::setTTFFontName(const std::string& file) {
    _trueTypeFont = file;
    setTrueTypeFont(file);
    setFontSize(_fontSize);
}

void Text::setSystemFontName(const std::string& name) {
    Label::setSystemFontName(name);
    Label::setFontSize(static_cast<float>(_fontSize));
}

void Text::setFontSize(unsigned size) {
    // Stored even under a bitmap font, for a later change to a system font.
    _fontSize = size;
    if (!hasBitmapFont())
        Label::setFontSize(static_cast<float>(size));
    strechNode(this, _strech);
}
