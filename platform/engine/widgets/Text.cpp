/*
 * Keeps a widget's size equal to its label's by letting the label hand each new size to its
 * parent.
 */
#include "engine/widgets/Text.h"

namespace engine {

class Text::OwnedLabel : public Label {
public:
    void setContentSize(Size size) override {
        Label::setContentSize(size);
        // Node's setter is named because Text's own would set the label's dimensions instead.
        if (Node* owner = getParent())
            owner->Node::setContentSize(size);
    }
};

Text::Text() : _label(make<OwnedLabel>()) {
    _label->setAnchor({});
    addProtectedChild(_label, -1);
}

void Text::setGlobalZOrder(float z) {
    Widget::setGlobalZOrder(z);
    _label->setGlobalZOrder(z);
}

} // namespace engine
