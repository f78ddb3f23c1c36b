#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

/// The step that all image keywords share. When the name's first folder has an atlas the image must be in it, and
/// otherwise it is a file; `load` is told which. Returns its rectangle in the atlas, or a zero one.
engine::Rect setImage(const std::string& name,
                      const std::function<void(const std::string&, engine::ImageSource)>& load);

/// A sprite that has a size keeps it. Null is ignored.
void setTexture(engine::Sprite* sprite, const std::string& name);

namespace xmlLoader {

/// Reads the nine-slice insets of core/ini/std/textures.xml; their first use does this by itself.
void loadNineScaleInfo();

/// The middle slice of an image, from its top left, in pixels or in fractions. A zero `rect` stands for the whole file.
/// Nothing when the image has no insets or no size.
std::optional<engine::Rect> getRect9Scale(const std::string& name, bool normalized, const engine::Rect& rect);

void check9Scale(engine::Sprite& sprite, const std::string& name, const engine::Rect& rect);
void check9Scale(engine::Button& button, const std::string& name, const engine::Rect& rect);
void check9Scale(engine::Slider& slider, const std::string& name, const engine::Rect& rect);

} // namespace xmlLoader
