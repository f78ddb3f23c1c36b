/*
 * Keeps a widget and the sprite inside it at one size: the picture's own until setContentSize is
 * called, the given one from then on.
 */
#include "engine/widgets/ImageView.h"

namespace engine {

ImageView::ImageView() {
    _sprite->setAnchor({});
    addProtectedChild(_sprite, -1);
}

void ImageView::loadImage(const std::string& name, ImageSource source) {
    if (!_sprite->setImage(name, source))
        return;
    _sprite->setCapInsets(_capInsets);
    // The base setter is used for the picture's size because the override would set _hasOwnSize,
    // and later pictures would no longer bring theirs.
    if (_hasOwnSize)
        _sprite->setContentSize(getContentSize());
    else
        Widget::setContentSize(_sprite->getOriginalSize());
}

void ImageView::setCapInsets(const Rect& pixels) {
    _sprite->setCapInsets(_capInsets = pixels);
}

void ImageView::setContentSize(Size size) {
    _hasOwnSize = true;
    Widget::setContentSize(size);
    _sprite->setContentSize(size);
}

void ImageView::setGlobalZOrder(float z) {
    Widget::setGlobalZOrder(z);
    _sprite->setGlobalZOrder(z);
}

} // namespace engine
