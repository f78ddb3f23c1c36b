#pragma once

#include "engine/widgets/Button.h"
#include "toolkit/widgets/FillSprite.h"

/// The game's button: it clicks, shrinks while pressed, and lets paths reach its parts, which are named "normal",
/// "selected", "disabled" and "text". With "frame_with_fill" its face is a frame over a tiled fill.
class Button : public Extended<engine::Button> {
public:
    bool init() override;

    /// An empty name is silence. This takes the widget's one touch callback.
    void setSoundOnClick(const std::string& sound);
    void setScaleEffect(bool shrinks);
    /// Also when the button is disabled or hidden.
    void simulateClick();

    using NodeExt::setProperty;
    bool setProperty(const std::string& keyword, const std::string& value) override;
    void setContentSize(engine::Size size) override;
    engine::Node* getChildByName(std::string_view name) const override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToDisabled() override;

private:
    void buildImage();
    void showEnabled(bool enabled);

    std::string _fillDescription;
    IntrusivePtr<FillSprite> _fill;
};

/// A silent button that shows its child "tips" while a finger holds it.
class TipsButton : public Button {
public:
    void onEnter() override;
};
