#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A row of dots centred on the node, one for each page, with the current one in a colour of its own.
class PageIndicator : public Node {
public:
    void loadImage(const std::string& name, ImageSource source) { _dot->setImage(name, source); }
    void setSpacing(float gap) { _gap = gap; }
    void setSelectedColor(Rgb color) { _selectedColor = color; }
    void setOtherColor(Rgb color) { _otherColor = color; }

    void show(int current, int count) {
        _current = current;
        _count = count;
    }

    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    IntrusivePtr<Sprite> _dot = make<Sprite>();
    float _gap = 16;
    Rgb _selectedColor = kWhite;
    Rgb _otherColor{110, 110, 110};
    int _current = 0;
    int _count = 0;
};

} // namespace engine
