/*
 * Puts a battle on a minimal scene of three layers. The constructor binds itself to the
 * controller, loads the area, makes the layers and then shows what the model already holds. Later
 * units arrive through the model's observer, and each scheduled frame hands its time step to the
 * controller.
 */
#include "support/battle/BareBattleView.h"

#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/viewes/Unit.h"

namespace support {

BareBattleView::BareBattleView(std::shared_ptr<BattleController> battle,
                               const IntrusivePtr<zr::AreaConfiguration>& area)
    : controller(std::move(battle)) {
    controller->setScene(this);
    controller->loadArea(area);
    ground = addLayer();
    objects = addLayer();
    interface = addLayer();

    BattleModel& model = controller->getModelMutable();
    _subscriptions.add(model.observerUnitAdded, this, &BareBattleView::addUnit);
    // Units that loading created came before the subscription, so they are added by hand.
    for (const auto& unit : model._units.items)
        addUnit(unit.get());
    for (const auto& slot : model._turretSlots)
        ground->addChild(slot);
    for (const auto& decoration : model._decorations)
        ground->addChild(decoration);
    scheduleUpdate();
}

BattleView::NodePtr BareBattleView::addLayer() {
    auto layer = engine::make<engine::Node>();
    addChild(layer);
    return layer;
}

void BareBattleView::update(float dt) {
    controller->update(dt);
}

void BareBattleView::addUnit(Unit* unit) {
    addObjectToWorld(unit, unit->getAdditionalLocalZOrder());
    // The z order is set again on each reported move. A unit without this component keeps the
    // order it was added with.
    if (const auto& move = unit->getComponentMove())
        move->observerPositionChanged.add(this, [unit](auto&&...) { changeZ(unit, unit->getAdditionalLocalZOrder()); });
}

void BareBattleView::addObjectToWorld(const NodePtr& node, int zOffset) {
    objects->addChild(node);
    changeZ(node.get(), zOffset);
}

void BareBattleView::addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool) {
    node->setPosition(point);
    interface->addChild(node);
}

void BareBattleView::addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) {
    // The anchor's position is read once, so the node doesn't follow it afterwards.
    addUiNodeInWorld(node, anchor->getPosition(), keepScale);
}

} // namespace support
