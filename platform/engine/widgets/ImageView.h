#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture that layouts can place. It has its picture's size until it is given another.
class ImageView : public Widget {
public:
    ImageView();

    void loadImage(const std::string& name, ImageSource source);
    /// Stretches in nine slices; the middle one is given in pixels from the picture's top left.
    void setCapInsets(const Rect& pixels);
    Sprite& sprite() const { return *_sprite; }

    void setContentSize(Size size) override;
    void setGlobalZOrder(float z) override;
    void setProgram(Program* program) override { _sprite->setProgram(program); }

private:
    IntrusivePtr<Sprite> _sprite = make<Sprite>();
    Rect _capInsets;
    bool _hasOwnSize = false;
};

} // namespace engine
