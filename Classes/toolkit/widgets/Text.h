#pragma once

#include "core/runtime/Strech.h"
#include "core/runtime/Subscriptions.h"
#include "engine/text/Label.h"
#include "toolkit/nodes/NodeExt.h"

/// A label that remembers the first text it was given, and shows that again, localised, when the language changes.
/// It fits itself by its stretch rule after every change of text.
class Text : public Extended<engine::Label> {
public:
    Text();

    using Label::init;
    /// Falls back on the system's font when the bitmap font cannot be used.
    bool init(const std::string& bitmapFont, const std::string& text, float maxLineWidth, engine::HAlign alignment,
              engine::Vec2 imageOffset = {});

    void setString(const std::string& text) override;
    void setSourceString(const std::string& text) { _source = text; }
    void useLocation(bool follow);
    void onChangeLocalisation();

    const std::string& getTTFFontName() const { return _trueTypeFont; }
    void setTTFFontName(const std::string& file);
    void setSystemFontName(const std::string& name) override;
    /// The size that TrueType and system fonts get; a bitmap font keeps its own.
    unsigned getFontSize() const { return _fontSize; }
    void setFontSize(unsigned size);

    const Strech& getStrech() const { return _strech; }
    void setStrech(const Strech& strech) { _strech = strech; }

private:
    std::string _source;
    Strech _strech;
    std::string _trueTypeFont;
    unsigned _fontSize = 50;
    Subscriptions _subscriptions;
};
