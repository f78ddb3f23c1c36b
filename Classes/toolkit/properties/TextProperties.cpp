/*
 * Supplies the rows for fonts, strings, alignment and text effects. Text can sit in a plain label,
 * a text widget, a button's title, a text field or an edit box, so small helpers find the right
 * object and run one action on it. Helpers named `on...` answer true for whatever node they get,
 * while those named `when...` answer whether they found their target, which lets callers chain
 * them with `||`. Shown strings pass through the localisation and then through macro expansion.
 */
#include "core/device/FileSystemUtils.h"
#include "core/runtime/ParamCollection.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Text.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/properties/PropertyTable.h"
#include "toolkit/resources/Localization.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace xmlLoader {

using namespace engine;

namespace {

// Requires an underscore and nothing but lower-case letters, digits and underscores: "menu_play"
// passes, "Play" and an empty text do not. The `unsigned char` parameter matters, since
// `std::islower` is undefined for negative values, which the bytes of UTF-8 text can be.
bool looksLikeKey(Value text) {
    return text.find('_') != std::string::npos &&
           std::ranges::all_of(text, [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_'; });
}

std::string localized(Value text) {
    // Expansion comes after the lookup, so translated strings may contain macros themselves.
    std::string shown = macros::parse(Localization::shared().locale(text));
    // A result that still has the form of a key hints that no translation was found. Listening is
    // tested first to save the scan when nobody wants the report.
    if (layoutDiagnostics::isListening() && looksLikeKey(shown))
        layoutDiagnostics::report("missing text key", shown);
    return shown;
}

/// A plain label, or a text widget's.
template <class Act>
bool onLabel(Node& node, const Act& act) {
    when<Label>(node, act);
    return on<Text>(node, [&](Text& text) { act(text.label()); });
}

/// A text widget's label, or a button's title.
template <class Act>
bool whenCaption(Node& node, const Act& act) {
    // The button is tried only if the node is no text widget, so `act` runs at most once.
    return when<Text>(node, [&](Text& text) { act(text.label()); }) ||
           when<Button>(node, [&](Button& button) { act(button.title()); });
}

/// A button's title, if it has one yet.
template <class Act>
bool onTitle(Node& node, const Act& act) {
    return on<Button>(node, [&](Button& button) {
        if (Label* title = button.getTitleLabel())
            act(*title);
    });
}

/// A text field, or an edit box's.
template <class Act>
bool whenField(Node& node, const Act& act) {
    return when<TextField>(node, act) || when<EditBox>(node, [&](EditBox& box) { act(box.field()); });
}

template <class Act>
bool onField(Node& node, const Act& act) {
    // Drops the answer on purpose: the placeholder keywords count as taken even by a node without
    // a field.
    whenField(node, act);
    return true;
}

bool setText(Node& node, Value value) {
    // Localisation happens inside the actions, so a node that fits neither declines without a
    // lookup and without a false report of a missing key.
    return whenCaption(node, [&](Label& label) { label.setString(localized(value)); }) ||
           when<EditBox>(node, [&](EditBox& box) { box.field().setString(localized(value)); });
}

bool setWidgetFont(Node& node, Value value) {
    const std::string font = Localization::shared().getFontName("", value);
    // Only names ending in ".ttf" are checked as files. A missing one is reported, but the name is
    // set all the same.
    if (font.ends_with(".ttf") && !FileSystemUtils::isFileExist(font))
        layoutDiagnostics::report("missing font", font);
    // A generic lambda, because it must accept both a `Label` and a `TextField`, which share only
    // the name of the setter.
    const auto set = [&](auto& text) { text.setFontName(font); };
    return whenCaption(node, set) || whenField(node, set);
}

bool setFont(Node& node, Value value) {
    // Widgets go first; a plain label is reached only when they decline, and there ".fnt" in the
    // name selects a bitmap font instead of a system font. "fontttf" lacks this last step.
    return setWidgetFont(node, value) || when<Label>(node, [&](Label& label) {
               const std::string font = Localization::shared().getFontName("", value);
               if (font.find(".fnt") != std::string::npos)
                   label.setBitmapFont(font);
               else
                   label.setSystemFontName(font);
           });
}

bool setFontSize(Node& node, Value value) {
    // The size is read as a whole number.
    const auto set = [&](auto& text) { text.setFontSize(static_cast<float>(strToInt(value))); };
    return whenCaption(node, set) || whenField(node, set);
}

/// The width is meant on the screen.
bool setTextWidth(Node& node, Value value) {
    // The label's width is in its own units, so the scale is divided out: 300 at scale 0.5 becomes
    // 600. A scale of zero skips the step. If the scale changes afterwards, `setScale` corrects
    // the width.
    if (const float scale = node.getScale().x; scale != 0)
        onLabel(node, [&](Label& label) { label.setWidth(strToFloat(value) / scale); });
    // A title takes the number as it stands, without regard to the button's scale.
    return onTitle(node, [&](Label& title) { title.setWidth(strToFloat(value)); });
}

bool setTextHeight(Node& node, Value value) {
    return on<Text>(node, [&](Text& text) {
        // Reuses the label's present wrapping width, so only the height changes.
        text.setContentSize({text.label().getDimensions().width, strToFloat(value)});
    });
}

bool setLineSpacing(Node& node, Value value) {
    const auto set = [&](Label& label) { label.setLineSpacing(strToFloat(value)); };
    when<Label>(node, set);
    return onTitle(node, set);
}

bool setTextAlign(Node& node, Value value) {
    // Needs the whole word; whatever is not "center" or "right", an empty value included, means
    // left.
    const HAlign alignment = value == "center" ? HAlign::Center : value == "right" ? HAlign::Right : HAlign::Left;
    return onLabel(node, [&](Label& label) { label.setHorizontalAlignment(alignment); });
}

bool setVerticalAlign(Node& node, Value value) {
    // Here the first letter is enough, and the fallback is the bottom.
    const VAlign alignment = value.starts_with('c')   ? VAlign::Center
                             : value.starts_with('t') ? VAlign::Top
                                                      : VAlign::Bottom;
    return onLabel(node, [&](Label& label) { label.setVerticalAlignment(alignment); });
}

bool enableShadow(Node& node, Value value) {
    // The parts are optional, and a missing one takes the default beside it. With only "offset"
    // given, colour and blur radius keep theirs.
    const ParamCollection given(value);
    const Label::Shadow shadow{given.get<Rgba>("color", "000000FF"), given.get<Vec2>("offset", "2x-2"),
                               given.get<int>("blurradius", "0")};
    return onLabel(node, [&](Label& label) { label.setShadow(shadow); });
}

bool enableOutline(Node& node, Value value) {
    const ParamCollection given(value);
    // The width is read as an integer and then widened to float, so outlines have whole widths.
    const Label::Outline outline{given.get<Rgba>("color", "000000FF"),
                                 static_cast<float>(given.get<int>("width", "1"))};
    return onLabel(node, [&](Label& label) { label.setOutline(outline); });
}

template <auto setEffect>
bool disables(Node& node, Value) {
    // An empty optional is how the label's effect setters switch an effect off; the value of the
    // keyword plays no part.
    return onLabel(node, [](Label& label) { (label.*setEffect)(std::nullopt); });
}

// The two rows with an empty keyword are left out of the keyword map and can be reached by id
// only.
constexpr PropertyRow kRows[] = {
    {kText, "text", setText},
    {kFont, "font", setFont},
    {kFontTtf, "fontttf", setWidgetFont},
    {kFontSize, "fontsize", setFontSize},
    {kTextWidth, "textwidth", setTextWidth},
    {kTextHeight, "textheight", setTextHeight},
    {kTextArea, "textarea", sets<&Text::setContentSize>},
    {kLineSpacing, "linespacing", setLineSpacing},
    {kTextAlign, "textalign", setTextAlign},
    {kVAlign, "v_align", setVerticalAlign},
    {kEnableShadow, "enableshadow", enableShadow},
    {kDisableShadow, "disableshadow", disables<&Label::setShadow>},
    {kEnableOutline, "enableoutline", enableOutline},
    {kDisableOutline, "", disables<&Label::setOutline>},
    {kEnableGlow, "enableglow",
     [](Node& n, Value v) { return onLabel(n, [&](Label& l) { l.setGlow(strToColor4B(v)); }); }},
    {kDisableGlow, "", disables<&Label::setGlow>},
    {kTextColor, "textcolor",
     [](Node& n, Value v) { return onTitle(n, [&](Label& l) { l.setColor(strToColor3B(v)); }); }},
    {kPlaceHolder, "place_holder",
     [](Node& n, Value v) { return onField(n, [&](TextField& f) { f.setPlaceholder(localized(v)); }); }},
    {kPlaceHolderColor, "place_holder_color",
     [](Node& n, Value v) {
         return onField(n, [&](TextField& f) { f.placeholderLabel().setColor(strToColor3B(v)); });
     }},
    {kCursorEnabled, "cursor_enabled", sets<&TextField::setCursorEnabled>},
};

} // namespace

std::span<const PropertyRow> textProperties() {
    return kRows;
}

} // namespace xmlLoader
