#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/TextField.h"

namespace engine {

/// A text field on a background picture. It is empty until it is given a size and that picture.
class EditBox : public Widget {
public:
    EditBox();

    /// The picture is a file; false when it cannot be loaded.
    bool initWithSizeAndBackground(Size size, const std::string& image);

    Sprite& background() const { return *_background; }
    /// The text, the placeholder and their fonts are set here.
    TextField& field() const { return *_field; }

    void setContentSize(Size size) override;

private:
    IntrusivePtr<Sprite> _background = make<Sprite>();
    IntrusivePtr<TextField> _field = make<TextField>();
};

} // namespace engine
