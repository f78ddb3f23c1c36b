/*
 * Maps the unit file's named actions to slots and runs one at a time on the "skin" node. Movement
 * sets a remembered facing, which idling reuses, while a shot turns the skin towards its target
 * without changing that memory. loadXml has to fill the slots before onInit, which starts the idle
 * action.
 */
#include "scenes/battle/components/animation/ComponentAnimationControllerActions.h"

#include "core/runtime/Exception.h"
#include "core/runtime/NameTable.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/NodeLookup.h"

#include <pugixml.hpp>

void ComponentAnimationControllerActions::loadXml(const pugi::xml_node& element) {
    const Named<engine::ActionPtr*> slots[] = {
        {"move", &_move},
        {"idle", &_idle},
        {"death", &_death},
        {"attack_shoot", &_attackShoot},
        {"attack_prepare", &_attackPrepare},
    };
    for (const pugi::xml_node child : element.children()) {
        ASSERT(child.name() == std::string("action"));
        const engine::ActionPtr action = xmlLoader::load_action(child);
        ASSERT(action);
        // Each slot points to a member, so the action is stored straight into it. An unknown name
        // is a fatal assertion.
        const auto slot = valueNamed(slots, child.attribute("name").value());
        if (!slot)
            ASSERT(0);
        **slot = action;
    }
}

void ComponentAnimationControllerActions::onInit() {
    _skin = getNodeByPath(&getUnit(), "skin");
    ASSERT(_skin);
    run(_idle);
}

void ComponentAnimationControllerActions::run(const engine::ActionPtr& action) {
    // Without this the old action would go on alongside the new one.
    _skin->stopAllActions();
    _skin->runAction(action);
}

void ComponentAnimationControllerActions::faceGoal() {
    // Without a goal the last facing stays.
    if (const auto way = towardsGoal())
        _facesRight = way->x >= 0;
}

void ComponentAnimationControllerActions::runIdle() {
    _skin->setScaleX(facingScale());
    run(_idle);
}

void ComponentAnimationControllerActions::runMove() {
    faceGoal();
    _skin->setScaleX(facingScale());
    run(_move);
}

void ComponentAnimationControllerActions::changeMoveDestination() {
    faceGoal();
    // Restarts the move only when the new goal lies on the other side.
    if (_skin->getScale().x != facingScale())
        runMove();
}

void ComponentAnimationControllerActions::runShoot(bool /*prepare*/, std::string_view customAnimationName) {
    const auto aim = towardsTarget();
    if (!aim)
        return;
    // The art faces left, so an aim to the right, or straight up or down, is mirrored.
    _skin->setScaleX(aim->x < 0 ? 1.f : -1.f);
    ASSERT(customAnimationName.empty());
    run(_attackShoot);
}
