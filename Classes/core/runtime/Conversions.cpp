/*
 * Converts text to numbers, colours, geometry, blend modes and key codes, and some of these back
 * to text. The larger forms are built from the smaller: a rectangle from a point and a size, a
 * size from a point, a point from two floats. A range is therefore accepted as a coordinate, and a
 * screen prefix in a size. An unknown blend factor or key name yields a default instead of an
 * error. The one piece of shared state is the provider of the screen's size, which points with a
 * prefix ask for.
 */
#include "core/runtime/Conversions.h"

#include "core/runtime/NameTable.h"
#include "core/runtime/Numbers.h"
#include "core/runtime/Random.h"
#include "core/runtime/Split.h"

using engine::BlendFactor;
using engine::KeyCode;
using engine::Vec2;

namespace {

engine::Size (*screenSizeProvider)() = nullptr;

/// The point of the screen that each prefix measures from, as fractions of its size.
constexpr Named<Vec2> kScreenAnchors[] = {
    {"right", {1, 0}},      {"top", {0, 1}},         {"righttop", {1, 1}},     {"halfbottom", {0.5f, 0}},
    {"halftop", {0.5f, 1}}, {"lefthalf", {0, 0.5f}}, {"righthalf", {1, 0.5f}},
};

constexpr Named<engine::BlendFunc> kBlendFuncs[] = {
    {"additive", engine::kBlendAdditive},
    {"disable", engine::kBlendDisable},
    {"alphapremultiplied", engine::kBlendPremultiplied},
    {"alphanonpremultiplied", engine::kBlendNonPremultiplied},
};

constexpr Named<BlendFactor> kBlendFactors[] = {
    {"GL_ZERO", BlendFactor::Zero},
    {"GL_ONE", BlendFactor::One},
    {"GL_SRC_COLOR", BlendFactor::SrcColor},
    {"GL_ONE_MINUS_SRC_COLOR", BlendFactor::OneMinusSrcColor},
    {"GL_SRC_ALPHA", BlendFactor::SrcAlpha},
    {"GL_ONE_MINUS_SRC_ALPHA", BlendFactor::OneMinusSrcAlpha},
    {"GL_DST_ALPHA", BlendFactor::DstAlpha},
    {"GL_ONE_MINUS_DST_ALPHA", BlendFactor::OneMinusDstAlpha},
    {"GL_DST_COLOR", BlendFactor::DstColor},
    {"GL_ONE_MINUS_DST_COLOR", BlendFactor::OneMinusDstColor},
    {"GL_SRC_ALPHA_SATURATE", BlendFactor::SrcAlphaSaturate},
};

/// Digits and letters are not listed: each is named by its character.
constexpr Named<KeyCode> kKeys[] = {
    {"ESCAPE", KeyCode::Escape},
    {"BACK", KeyCode::Back},
    {"BACKSPACE", KeyCode::Backspace},
    {"TAB", KeyCode::Tab},
    {"RETURN", KeyCode::Return},
    {"SHIFT", KeyCode::Shift},
    {"LEFT_SHIFT", KeyCode::LeftShift},
    {"RIGHT_SHIFT", KeyCode::RightShift},
    {"CTRL", KeyCode::Ctrl},
    {"LEFT_CTRL", KeyCode::LeftCtrl},
    {"RIGHT_CTRL", KeyCode::RightCtrl},
    {"ALT", KeyCode::Alt},
    {"LEFT_ALT", KeyCode::LeftAlt},
    {"RIGHT_ALT", KeyCode::RightAlt},
    {"LEFT_ARROW", KeyCode::LeftArrow},
    {"RIGHT_ARROW", KeyCode::RightArrow},
    {"UP_ARROW", KeyCode::UpArrow},
    {"DOWN_ARROW", KeyCode::DownArrow},
    {"SPACE", KeyCode::Space},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},
    {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},
    {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},
    {"TILDE", KeyCode::Tilde},
    {"ENTER", KeyCode::Enter},
    {"GRAVE", KeyCode::Grave},
};

Vec2 onScreen(Vec2 fraction) {
    const engine::Size screen = screenSizeProvider ? screenSizeProvider() : engine::Size();
    return {fraction.x * screen.width, fraction.y * screen.height};
}

Vec2 pointWithoutOffset(std::string_view text) {
    if (const auto prefixed = splitAtFirst(text, ":")) {
        // On a screen of 800 by 600, "frame:0.5x0.5" is (400, 300): the numbers are fractions of
        // the screen.
        if (prefixed->first == "frame")
            return onScreen(strToPoint(prefixed->second));
        // On the same screen "righttop:-10x-20" is (800, 600) + (-10, -20) = (790, 580): here the
        // numbers are an offset.
        if (const auto anchor = valueNamed(kScreenAnchors, prefixed->first))
            return onScreen(*anchor) + strToPoint(prefixed->second);
    }
    // Reads plain "10x20", and also text whose prefix is unknown; without an "x" the result is a
    // default point.
    const auto coordinates = splitAtFirst(text, "x");
    return coordinates ? Vec2{strToFloat(coordinates->first), strToFloat(coordinates->second)} : Vec2();
}

} // namespace

int strToInt(std::string_view text) {
    return parseInt(text);
}

float strToFloat(std::string_view text) {
    // "1..3" yields a new random value between 1 and 3 at each call, so the same text need not
    // convert to the same number twice.
    const auto range = splitAtFirst(text, "..");
    if (!range)
        return parseFloat(text);
    const float from = strToFloat(range->first);
    const float to = strToFloat(range->second);
    return from + Random::unit() * (to - from);
}

bool strToBool(std::string_view text) {
    // Any other spelling, such as "TRUE" or "1", is false.
    return text == "yes" || text == "Yes" || text == "true" || text == "True";
}

engine::Rgb strToColor3B(std::string_view text) {
    return strToColor4B(text).rgb();
}

engine::Rgba strToColor4B(std::string_view text) {
    if (text.empty())
        return engine::kWhite;
    // Two hex digits per channel: "FF8040C0" is 255, 128, 64, 192. A pair that cannot be read
    // counts as 0, alpha included.
    const auto channel = [text](std::size_t index) { return hexByteAt(text, 2 * index).value_or(0); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Vec2 strToPoint(std::string_view text) {
    // Cut before any prefix is read, so "frame:0.5x0.5add:10x0" shifts the screen's middle by 10.
    // The offset is itself a full point and may hold further "add:" parts.
    const auto sum = splitAtFirst(text, "add:");
    if (!sum)
        return pointWithoutOffset(text);
    const Vec2 offset = strToPoint(sum->second);
    return pointWithoutOffset(sum->first) + offset;
}

engine::Size strToSize(std::string_view text) {
    return engine::Size(strToPoint(text));
}

engine::Rect strToRect(std::string_view text) {
    // "10x20,30x40" has its origin at (10, 20) and a size of 30 by 40; without a comma the result
    // is a default rectangle.
    const auto parts = splitAtFirst(text, ",");
    return parts ? engine::Rect{strToPoint(parts->first), strToSize(parts->second)} : engine::Rect();
}

engine::BlendFunc strToBlendFunc(std::string_view text) {
    if (const auto named = valueNamed(kBlendFuncs, text))
        return *named;
    const auto factors = split(text, ',');
    if (factors.size() != 2)
        return engine::kBlendDisable;
    // An unknown first factor becomes `One` and an unknown second one `Zero`.
    return {valueNamed(kBlendFactors, factors[0]).value_or(BlendFactor::One),
            valueNamed(kBlendFactors, factors[1]).value_or(BlendFactor::Zero)};
}

KeyCode strToKeyCode(std::string_view text) {
    // Counted from the first of the run: "7" is 7 after `Digit0`, "C" is 2 after `A`. A lower-case
    // letter matches neither test nor the table and gives `None`.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return engine::keyAfter(KeyCode::Digit0, text[0] - '0');
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z')
        return engine::keyAfter(KeyCode::A, text[0] - 'A');
    return valueNamed(kKeys, text).value_or(KeyCode::None);
}

std::string boolToStr(bool value) {
    return value ? "yes" : "no";
}
std::string intToStr(int value) {
    return std::to_string(value);
}
std::string floatToStr(float value) {
    // Two decimals only: 0.004 becomes "0.00", so converting to text and back can lose precision.
    return formatFixed(value, 2);
}
std::string floatToStr2(float value) {
    return formatFixed(value, 6);
}
std::string pointToStr(Vec2 point) {
    return floatToStr(point.x) + "x" + floatToStr(point.y);
}

std::string pointToStrRound(Vec2 point) {
    // Cuts the fraction off, so 2.9 becomes 2.
    return intToStr(truncateToInt(point.x)) + "x" + intToStr(truncateToInt(point.y));
}

std::string sizeToStr(engine::Size size) {
    return pointToStr(size.toVec2());
}
std::string rectToStr(engine::Rect rect) {
    return pointToStr(rect.origin) + "," + sizeToStr(rect.size);
}
std::string blendFuncToStr(engine::BlendFunc blend) {
    return std::string(nameOf(kBlendFuncs, blend));
}

void setScreenSizeProvider(engine::Size (*provider)()) {
    // A plain function pointer, so a lambda given here cannot capture.
    screenSizeProvider = provider;
}
