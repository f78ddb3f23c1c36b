/*
 * Carries out the tutorial steps that act at once; none of them starts a wait. A step names its
 * node, unit or position as text, which is looked up on the stage or parsed here before the work
 * is passed to the overlays, the battle's layer, its interface or its controller. When the node,
 * text or battle a step needs is not there, the step does nothing and reports nothing, so the
 * scenario goes on without its effect.
 */
#include "model/tutorial/TutorialSteps.h"
#include "app/client/TutorialProgress.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/NodeLookup.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHelper.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kCameraGlideSeconds = 1;

} // namespace

// The name comes from the step, so a scenario can mark a tutorial other than itself as complete.
void TutorialHelper::visit(zr::TutorialActionComplete* step) {
    TutorialProgress::markComplete(step->name_tutorial);
}

void TutorialHelper::visit(zr::TutorialActionAnalitics* step) {
    Analytics::tutorial(step->event, step->value);
}

void TutorialHelper::visit(zr::TutorialActionLockTouches* step) {
    // A sleep step writes the same flag, so whichever of the two ran last decides.
    _touchesLocked = step->lock;
}

void TutorialHelper::visit(zr::TutorialActionHighlightUi* step) {
    if (Node* target = stage::node(step->name_element))
        _overlays.addHighlight(*target);
}

void TutorialHelper::visit(zr::TutorialActionUnHighlightUi* /*step*/) {
    // The step's own data is not consulted: the oldest highlight goes, so several are taken down
    // in the order they were added.
    _overlays.removeHighlight();
}

void TutorialHelper::visit(zr::TutorialActionHideUi* step) {
    // The node only turns invisible and keeps its place in the tree.
    if (Node* node = stage::node(step->name_element))
        node->setVisible(false);
}

void TutorialHelper::visit(zr::TutorialActionCreateNode* step) {
    Node* parent = getNodeByPath(stage::scene(), step->parent_path);
    // The parent is found first, so no layout is loaded when there is nowhere to put it.
    const auto node = parent ? xmlLoader::load_node(step->path_to_xml) : nullptr;
    if (!node)
        return;
    parent->addChild(node);
    // Replaces the position given by the layout, whereas the layout's name is kept unless the step
    // brings a new one.
    node->setPosition(strTo<Vec2>(step->pos));
    if (!step->new_name.empty())
        node->setName(step->new_name);
}

void TutorialHelper::visit(zr::TutorialActionSetPropertyToNode* step) {
    if (Node* node = getNodeByPath(stage::scene(), step->node_path))
        xmlLoader::setProperty(node, step->property, step->value);
}

void TutorialHelper::visit(zr::TutorialActionMoveHand* step) {
    Node* from = stage::node(step->from_element);
    Node* to = stage::node(step->to_element);
    // Both ends are needed; with one missing, a hand already on its way keeps sweeping between its
    // old nodes.
    if (from && to)
        _overlays.showHand(*from, *to);
}

void TutorialHelper::visit(zr::TutorialActionRemoveHand* /*step*/) {
    _overlays.removeHand();
}

void TutorialHelper::visit(zr::TutorialActionShowText* step) {
    // A step without text leaves the earlier text up, because only showText takes it down.
    if (step->text)
        _overlays.showText(step->text->value, strTo<engine::Size>(step->size), step->shadow, step->auto_hide);
}

void TutorialHelper::visit(zr::TutorialActionRemoveText* /*step*/) {
    _overlays.removeText();
}

void TutorialHelper::visit(zr::TutorialActionShowCheck* step) {
    if (step->text)
        TutorialOverlays::showCheck(step->text->value, step->shadow);
}

void TutorialHelper::visit(zr::TutorialActionShowDoubleTap* step) {
    // The unit may be missing, and the hand then shows where its layout puts it. Outside a battle
    // no hand is shown at all.
    if (stage::battle())
        _overlays.showDoubleTap(stage::unit(step->on_unit));
}

void TutorialHelper::visit(zr::TutorialActionRemoveDoubleTap* /*step*/) {
    _overlays.removeDoubleTap();
}

void TutorialHelper::visit(zr::TutorialActionCenterCameraToUnit* step) {
    // Relies on a unit being found only while a battle is on, so the battle itself is not checked.
    if (const Unit* unit = stage::unit(step->name_unit))
        stage::battle()->getLayer()->centerCamera(unit->getPosition(), kCameraGlideSeconds);
}

void TutorialHelper::visit(zr::TutorialActionCenterCameraToPos* step) {
    if (const BattleScene* battle = stage::battle())
        battle->getLayer()->centerCamera(strTo<Vec2>(step->pos), kCameraGlideSeconds);
}

void TutorialHelper::visit(zr::TutorialActionLockMovingUnits* step) {
    // The position is the centre and the radius the reach of the area; the unlock step below takes
    // the area away again.
    if (const BattleScene* battle = stage::battle())
        battle->getInterface()->setAllowAreaToMoveUnits(strTo<Vec2>(step->pos), step->radius);
}

void TutorialHelper::visit(zr::TutorialActionUnlockMovingUnits* /*step*/) {
    if (const BattleScene* battle = stage::battle())
        battle->getInterface()->removeAllowAreaToMoveUnits();
}

void TutorialHelper::visit(zr::TutorialActionLockScrollArea* step) {
    if (const BattleScene* battle = stage::battle())
        battle->getLayer()->fixCamera(step->locked);
}

void TutorialHelper::visit(zr::TutorialActionLockMenuUnit* /*step*/) {
    if (const BattleScene* battle = stage::battle())
        battle->getController()->lockOpenMenuUnit();
}
