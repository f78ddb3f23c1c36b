/*
 * Looks everything up afresh from the director's running scene and stores nothing, so a result
 * should not be kept beyond that scene. Outside a battle the cast in `battle` gives null, and
 * `battleModel` and `unit` pass that null on.
 */
#include "tutorial/Stage.h"

#include "engine/app/Director.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/NodeLookup.h"

namespace stage {

engine::Scene* scene() {
    return engine::Director::shared().getRunningScene();
}

engine::Node* node(std::string_view name) {
    return findNodeWithName(scene(), name);
}

BattleScene* battle() {
    return dynamic_cast<BattleScene*>(scene());
}

BattleModel* battleModel() {
    return battle() ? &battle()->getController()->getModelMutable() : nullptr;
}

Unit* unit(std::string_view name) {
    if (const BattleModel* model = battleModel()) {
        for (const auto& candidate : model->_units.items) {
            if (candidate->getName() == name)
                return candidate.get();
        }
    }
    return nullptr;
}

} // namespace stage
