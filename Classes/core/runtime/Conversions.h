#pragma once

#include "base/BlendFunc.h"
#include "base/Color.h"
#include "base/KeyCode.h"
#include "base/Rect.h"

#include <string>
#include <string_view>

// The text forms of values in layouts, parameter collections and settings. None reports an error: what cannot be read
// gives a zero or a default. The data model has forms of its own, in namespace zr.

int strToInt(std::string_view text);
/// "1..3" gives a random value in [1, 3).
float strToFloat(std::string_view text);
/// True for "yes", "Yes", "true" and "True" only.
bool strToBool(std::string_view text);
/// "ff8000"; white for an empty text.
engine::Rgb strToColor3B(std::string_view text);
engine::Rgba strToColor4B(std::string_view text);
/// "10x20", or anchored to the screen: "righttop:-100x-50", "frame:0.5x0.5add:0x-30".
engine::Vec2 strToPoint(std::string_view text);
engine::Size strToSize(std::string_view text);
/// "10x20,100x50".
engine::Rect strToRect(std::string_view text);
engine::BlendFunc strToBlendFunc(std::string_view text);
engine::KeyCode strToKeyCode(std::string_view text);

std::string boolToStr(bool value);
std::string intToStr(int value);
/// Two decimals.
std::string floatToStr(float value);
/// Six decimals.
std::string floatToStr2(float value);
std::string pointToStr(engine::Vec2 point);
std::string pointToStrRound(engine::Vec2 point);
std::string sizeToStr(engine::Size size);
std::string rectToStr(engine::Rect rect);
std::string blendFuncToStr(engine::BlendFunc blend);

/// Tells the anchored point forms where to ask for the screen's design size; until then it is 0 by 0.
void setScreenSizeProvider(engine::Size (*provider)());

/// The same conversions by type. Wider integers pass through 32 bits. Other types add their own specialisations.
template <class T>
T strTo(std::string_view text) = delete;
template <class T>
std::string toStr(T value) = delete;

// clang-format off
template <> inline std::string strTo(std::string_view text) { return std::string(text); }
template <> inline bool strTo(std::string_view text) { return strToBool(text); }
template <> inline int strTo(std::string_view text) { return strToInt(text); }
template <> inline unsigned strTo(std::string_view text) { return strToInt(text); }
template <> inline long long strTo(std::string_view text) { return strToInt(text); }
template <> inline unsigned long long strTo(std::string_view text) { return strToInt(text); }
template <> inline float strTo(std::string_view text) { return strToFloat(text); }
template <> inline engine::Vec2 strTo(std::string_view text) { return strToPoint(text); }
template <> inline engine::Size strTo(std::string_view text) { return strToSize(text); }
template <> inline engine::Rect strTo(std::string_view text) { return strToRect(text); }
template <> inline engine::Rgb strTo(std::string_view text) { return strToColor3B(text); }
template <> inline engine::Rgba strTo(std::string_view text) { return strToColor4B(text); }
template <> inline engine::BlendFunc strTo(std::string_view text) { return strToBlendFunc(text); }
template <> inline engine::KeyCode strTo(std::string_view text) { return strToKeyCode(text); }

template <> inline std::string toStr(std::string value) { return value; }
template <> inline std::string toStr(const char* value) { return value ? value : ""; }
template <> inline std::string toStr(bool value) { return boolToStr(value); }
template <> inline std::string toStr(int value) { return intToStr(value); }
template <> inline std::string toStr(unsigned value) { return intToStr(static_cast<int>(value)); }
template <> inline std::string toStr(long value) { return intToStr(static_cast<int>(value)); }
template <> inline std::string toStr(unsigned long value) { return intToStr(static_cast<int>(value)); }
template <> inline std::string toStr(long long value) { return intToStr(static_cast<int>(value)); }
template <> inline std::string toStr(unsigned long long value) { return intToStr(static_cast<int>(value)); }
template <> inline std::string toStr(float value) { return floatToStr(value); }
template <> inline std::string toStr(engine::Vec2 value) { return pointToStr(value); }
template <> inline std::string toStr(engine::Size value) { return sizeToStr(value); }
template <> inline std::string toStr(engine::Rect value) { return rectToStr(value); }
template <> inline std::string toStr(engine::BlendFunc value) { return blendFuncToStr(value); }
// clang-format on
