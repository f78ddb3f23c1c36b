/*
 * Follows a node's weak link to the controller and from there to the model, scene, world and
 * interface, looking them up anew on each call.
 */
#include "scenes/battle/BattleLink.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"

std::shared_ptr<BattleController> BattleLink::getController() const {
    ASSERT(isConnected());
    return _controller.lock();
}

BattleModel& BattleLink::model() const {
    return getController()->getModelMutable();
}

BattleScene& BattleLink::battleScene() const {
    // The cast is unchecked, so the controller's scene has to be a BattleScene.
    return static_cast<BattleScene&>(*getController()->getScene());
}

BattleLayer& BattleLink::world() const {
    return *battleScene().getLayer();
}

BattleInterface& BattleLink::input() const {
    return *battleScene().getInterface();
}
