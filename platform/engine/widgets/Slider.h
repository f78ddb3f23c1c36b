#pragma once

#include "engine/render/ProgressTimer.h"
#include "engine/widgets/Button.h"

namespace engine {

/// A horizontal bar with a ball that a finger drags.
class Slider : public Widget {
public:
    Slider();

    /// The bar gives its size to a slider that has none.
    void loadBarImage(const std::string& name, ImageSource source);
    void loadProgressBarImage(const std::string& name, ImageSource source);
    /// Stretches both bars in nine slices.
    void setCapInsets(const Rect& pixels);
    /// Its three pictures are loaded here. It follows the slider's state and takes no touches itself.
    Button& ball() const { return *_ball; }

    float getPercent() const { return _progress->getPercentage(); }
    void setPercent(float percent);

    void setContentSize(Size size) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;

protected:
    void onPressStateChangedToNormal() override { mirrorState(); }
    void onPressStateChangedToPressed() override { mirrorState(); }
    void onPressStateChangedToDisabled() override { mirrorState(); }

private:
    void fitParts();
    void mirrorState();
    void follow(const Touch& touch);

    IntrusivePtr<Sprite> _bar = make<Sprite>();
    IntrusivePtr<ProgressTimer> _progress = make<ProgressTimer>();
    IntrusivePtr<Button> _ball = make<Button>();
    Rect _capInsets;
};

} // namespace engine
