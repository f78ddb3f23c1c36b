#pragma once

#include "engine/scene/Node.h"

namespace xmlLoader {

/// The ids of the layout keywords, for code that sets a property without naming it.
// clang-format off
enum Property : int {
    kNoProperty = 0,
    kType = 23, kPos, kX, kY, kScale, kRotation, kStrech, kSize, kSkew, kVisible, kZ, kGlobalZOrder, kCenter, kTag,
    kCascadeColor = 37, kCascadeOpacity, kName, kId, kImage, kBlending, kWrap, kOpacity, kColor, kAnimation, kAction,
    kImageN = 48, kImageS, kImageD, kText, kFont,
    kFontTtf = 54, kFontSize, kTextWidth, kTextHeight, kTextArea, kLineSpacing, kTextAlign, kVAlign,
    kEnableShadow = 62, kDisableShadow, kEnableOutline, kDisableOutline, kEnableGlow, kDisableGlow,
    kCallback = 68, kEnabled, kScaleEffect, kSound, kPath, kTemplate,
    kProgressType = 75, kResource, kPositionType, kPercent, kMidpoint, kBarChangeRate, kUseBlur,
    kProgressImage = 83, kShaderProgram, kDuration, kScale9, kClipping, kDirection, kInnerPos, kInnerSize,
    kInertiaScroll = 91, kBounce, kScrollBarWidth, kScrollBarColor, kScrollBarColor4, kScrollBarAutoHide,
    kHotLocalisation = 97, kSwallowTouches, kMakeup, kLayoutType, kDoLayout,
    kSliderBar = 102, kSliderProgressBar, kSliderBallN, kSliderBallS, kSliderBallD,
    kTextColor = 107, kPlaceHolder, kPlaceHolderColor, kCursorEnabled,
    kIndicatorEnabled = 111, kIndicatorImage, kIndicatorPosition, kIndicatorSpace, kIndicatorColorSelected,
    kIndicatorColorNonActive,
};
// clang-format on

/// 0 for a text that is no keyword.
int strToPropertyType(const std::string& keyword);
/// Empty for an id without a keyword.
std::string propertyTypeToStr(int id);
/// A keyword that exists keeps its id.
void bookProperty(const std::string& keyword, int id);

/// The value's macros are expanded. Both answer whether the property was taken; a null node takes none.
/// By keyword, what the table does not take is offered to the node's own `setProperty`.
bool setProperty(engine::Node* node, const std::string& keyword, const std::string& value);
bool setProperty(engine::Node* node, int id, const std::string& value);

} // namespace xmlLoader
