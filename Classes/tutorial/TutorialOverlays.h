#pragma once

#include "toolkit/nodes/LayerExt.h"

/// What a tutorial lays over the running scene: highlights and hands that follow their targets, and its text.
class TutorialOverlays {
public:
    void addHighlight(engine::Node& target);
    /// The oldest one.
    void removeHighlight();
    /// Without a target the hand stays where its layout puts it.
    void showDoubleTap(engine::Node* target);
    void removeDoubleTap();
    /// An earlier hand stays where it is.
    void showHand(engine::Node& from, engine::Node& to);
    void removeHand();

    void showText(const std::string& text, engine::Size size, bool shadow, bool autoHide);
    void removeText();
    /// The layer closes by itself.
    static void showCheck(const std::string& text, bool shadow);

    void updateNodes();
    void updateMovedHand(float dt);
    /// Leaves the text.
    void clear();

private:
    using NodePtr = IntrusivePtr<engine::Node>;

    struct Highlight {
        NodePtr overlay;
        NodePtr target;
    };
    struct MovedHand {
        NodePtr hand;
        NodePtr from;
        NodePtr to;
        /// Seconds into the sweep, and of all of it.
        float time = 0;
        float duration = 0;
    };

    std::vector<Highlight> _highlights;
    IntrusivePtr<LayerExt> _text;
    MovedHand _movedHand;
};
