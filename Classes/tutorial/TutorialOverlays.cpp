/*
 * Puts tutorial layers on top of the running scene and keeps them aligned with the nodes they
 * point at. Showing a highlight or a hand loads its layout, adds it to the stage's scene and
 * records it with its target. From then on updateNodes follows the targets and forgets overlays
 * that have left the scene, while the sweeping hand moves only through updateMovedHand, which
 * needs the time passed. The text is a single layer, replaced by the next one and hidden while a
 * window covers a highlighted target.
 */
#include "tutorial/TutorialOverlays.h"

#include "app/client/Screens.h"
#include "engine/widgets/Text.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/nodes/SmartScene.h"
#include "tutorial/Stage.h"

#include <algorithm>

using engine::Node;
using engine::Vec2;

namespace {

// One below the text, so a pointer added to the same scene does not cover it.
constexpr int kPointerZ = 9999;
constexpr int kTextZ = 10000;
/// The highlight's layout is drawn for a target this wide and high.
constexpr float kHighlightUnit = 10;
/// A unit's node has no size.
constexpr engine::Size kBarracksSize{200, 150};
/// Points per second.
constexpr float kHandSpeed = 200;
// Also keeps the duration above zero when both ends lie on the same point, as updateMovedHand
// divides by it.
constexpr float kShortestSweep = 0.5f;

Vec2 centreOnScreen(const Node& node) {
    return node.toWorldSpace(node.getContentSize().toVec2() / 2);
}

/// Empty also when there is no scene to show it on.
IntrusivePtr<LayerExt> loadLayer(const std::string& path) {
    auto layer = stage::scene() ? xmlLoader::load_node<LayerExt>(path) : nullptr;
    if (layer)
        layer->setDispatchKeyBack(false);
    return layer;
}

// Either node may be absent from a layout, which is then left as it is.
void fillIn(LayerExt& layer, const std::string& text, bool shadow) {
    if (auto* label = findNodeWithName<engine::Text>(&layer, "text"))
        label->setString(text);
    if (Node* dimming = findNodeWithName(&layer, "shadow"))
        dimming->setVisible(shadow);
}

} // namespace

void TutorialOverlays::addHighlight(Node& target) {
    const auto highlight = loadLayer(xml::tutorial::HIGHLIGHT);
    if (!highlight)
        return;
    stage::scene()->addChild(highlight, kPointerZ);
    // The scale is the target's size over the unit size: 300 by 50 gives 30 by 5, and the
    // barracks, taken as 200 by 150, gives 20 by 15.
    engine::Size size = target.getContentSize();
    if (size == engine::Size() && target.getName() == "turret_barracks")
        size = kBarracksSize;
    const Vec2 stretch = size.toVec2() / kHighlightUnit;
    highlight->setScale(stretch);
    // These parts get the inverse scale, so they keep their drawn size while the rest stretches:
    // under 30 by 5 they are set to 1/30 and 1/5. A target without width or height would mean
    // dividing by zero, so its parts stay untouched.
    for (const char* name : {"shadow", "hand"}) {
        if (Node* part = getNodeByPath(highlight.get(), name); part && stretch.x != 0 && stretch.y != 0)
            part->setScale({1 / stretch.x, 1 / stretch.y});
    }
    _highlights.push_back({highlight, &target});
    updateNodes();
}

// Double tap hands share the list, so the entry is picked by its layer's name. Its record is not
// erased here: once the layer has no parent, updateNodes drops it.
void TutorialOverlays::removeHighlight() {
    const auto found = std::ranges::find_if(
        _highlights, [](const Highlight& entry) { return entry.overlay->getName() == "tutorial_highlight"; });
    if (found == _highlights.end())
        return;
    found->overlay->removeFromParent();
    updateNodes();
}

void TutorialOverlays::showDoubleTap(Node* target) {
    const auto hand = loadLayer(xml::tutorial::HAND_DOUBLE_CLICK);
    if (!hand)
        return;
    stage::scene()->addChild(hand, kPointerZ);
    // Without a record updateNodes does not move or hide the hand.
    if (target)
        _highlights.push_back({hand, target});
    updateNodes();
}

void TutorialOverlays::removeDoubleTap() {
    // Searched for in the scene and not in the list, since a hand shown without a target has no
    // record.
    if (auto* hand = findNodeWithName<LayerExt>(stage::scene(), "hand_double_click"))
        hand->removeFromParent();
    updateNodes();
}

void TutorialOverlays::showHand(Node& from, Node& to) {
    const auto hand = xml::tutorial::load_hand();
    if (!hand)
        return;
    stage::scene()->addChild(hand, kPointerZ);
    // Time and duration start at zero, so the update with no time passed works out the first sweep
    // and places the hand on its starting node.
    _movedHand = {hand, &from, &to};
    updateMovedHand(0);
}

void TutorialOverlays::removeHand() {
    if (_movedHand.hand)
        _movedHand.hand->removeFromParent();
    _movedHand = {};
}

void TutorialOverlays::showText(const std::string& text, engine::Size size, bool shadow, bool autoHide) {
    removeText();
    _text = loadLayer(xml::tutorial::TEXT);
    if (!_text)
        return;
    fillIn(*_text, text, shadow);
    if (Node* back = findNodeWithName(_text.get(), "back"))
        back->setContentSize(size);
    stage::scene()->addChild(_text, kTextZ);
    if (autoHide)
        _text->runEvent("auto_hide");
}

void TutorialOverlays::removeText() {
    // The field is emptied first, so a later updateNodes does not change the visibility of a layer
    // on its way out.
    if (const auto text = std::exchange(_text, nullptr))
        text->disappearance(false);
}

void TutorialOverlays::showCheck(const std::string& text, bool shadow) {
    const auto check = runningSmartScene() ? loadLayer(xml::tutorial::CHECK) : nullptr;
    if (!check)
        return;
    fillIn(*check, text, shadow);
    // The layer is not remembered here, so removeText and clear do not reach it.
    runningSmartScene()->pushLayer(check, false);
}

void TutorialOverlays::updateNodes() {
    // Has to come first, so that an overlay already taken off the scene cannot hide the text
    // through its old target.
    std::erase_if(_highlights, [](const Highlight& entry) { return !entry.overlay->getParent(); });
    bool behindWindow = false;
    for (const auto& [overlay, target] : _highlights) {
        overlay->setPosition(centreOnScreen(*target));
        // The player may close what is pointed at, or open a window over it.
        overlay->setVisible(target->isRunning());
        // A target that has stopped running but still belongs to a scene lies under a window, and
        // one such target is enough to hide the text. A target removed altogether has no scene and
        // does not count.
        behindWindow |= !target->isRunning() && target->getScene();
    }
    if (_text)
        _text->setVisible(!behindWindow);
}

void TutorialOverlays::updateMovedHand(float dt) {
    auto& [hand, from, to, time, duration] = _movedHand;
    if (!hand || !hand->getParent())
        return removeHand();
    // Both ends are read anew on each call, so the path follows moving nodes even in the middle of
    // a sweep.
    const Vec2 start = centreOnScreen(*from);
    const Vec2 end = centreOnScreen(*to);
    if (time >= duration)
        time = 0;
    // The duration is fixed once per sweep: 300 points take 1.5 seconds, while 40 points would
    // take 0.2 and are raised to 0.5.
    if (time == 0)
        duration = std::max(start.distance(end) / kHandSpeed, kShortestSweep);
    time += dt;
    hand->setPosition(start + (end - start) * (time / duration));
}

void TutorialOverlays::clear() {
    // The list is swapped out before the walk, so the loop keeps its own entries whatever a
    // removal sets off.
    for (const Highlight& entry : std::exchange(_highlights, {}))
        entry.overlay->removeFromParent();
    removeHand();
}
