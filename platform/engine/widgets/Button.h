#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget with a picture for each of its states, and a title. A state without a picture shows the normal one, with
/// whatever hangs under it; when disabled, that is grey.
class Button : public Widget {
public:
    Button();
    /// From image files; an empty name is no picture.
    explicit Button(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});

    /// The normal picture gives its size to a button that has none.
    void loadNormalImage(const std::string& name, ImageSource source) { load(*_normal, name, source); }
    void loadPressedImage(const std::string& name, ImageSource source) { load(*_pressed, name, source); }
    void loadDisabledImage(const std::string& name, ImageSource source) { load(*_disabled, name, source); }
    /// Stretches all three in nine slices; the middle one is given in pixels from the picture's top left.
    void setCapInsets(const Rect& pixels);

    Sprite* getNormalRenderer() const { return _normal.get(); }
    Sprite* getPressedRenderer() const { return _pressed.get(); }
    Sprite* getDisabledRenderer() const { return _disabled.get(); }

    /// Null until `title` is first asked for.
    Label* getTitleLabel() const { return _title.get(); }
    Label& title();

    /// While pressed, the pictures and the title are scaled by 1 plus this, if the pressed action is enabled.
    float getZoomScale() const { return _zoomScale; }
    void setZoomScale(float scale) { _zoomScale = scale; }
    void setPressedActionEnabled(bool enabled) { _pressedAction = enabled; }

    void setContentSize(Size size) override;
    void setGlobalZOrder(float z) override;

protected:
    void onPressStateChangedToNormal() override { showFace(*_normal, 1); }
    void onPressStateChangedToPressed() override { showFace(*_pressed, _pressedAction ? 1 + _zoomScale : 1); }
    void onPressStateChangedToDisabled() override { showFace(*_disabled, 1); }

private:
    std::array<Sprite*, 3> faces() const { return {_normal.get(), _pressed.get(), _disabled.get()}; }
    void load(Sprite& face, const std::string& name, ImageSource source);
    void fitParts();
    void showFace(const Sprite& wanted, float zoom);

    IntrusivePtr<Sprite> _normal = make<Sprite>();
    IntrusivePtr<Sprite> _pressed = make<Sprite>();
    IntrusivePtr<Sprite> _disabled = make<Sprite>();
    IntrusivePtr<Label> _title;
    Rect _capInsets;
    float _zoomScale = 0.1f;
    float _shownZoom = 1;
    bool _pressedAction = false;
};

} // namespace engine
