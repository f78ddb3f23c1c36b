/*
 * Draws a lightning bolt on top of the base class's shot. The base class shoots first, then a
 * lightning node is stretched from this unit to the target and handed to the scene.
 */
#include "scenes/battle/components/attacks/ComponentAttackTesla.h"

#include "core/runtime/Exception.h"
#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/LightingTeslaView.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"

namespace {

constexpr engine::Vec2 kStrikeOffset{0, 35};
constexpr int kLightningZ = 1000;

} // namespace

void ComponentAttackTesla::loadXml(const pugi::xml_node& element) {
    ComponentAttack::loadXml(element);
    // The offset has no default, so an element without it is refused at loading.
    ASSERT(element.attribute("lighting_offset"));
    _lightingOffset = get<engine::Vec2>(element, "lighting_offset");
}

void ComponentAttackTesla::shoot() {
    ComponentAttack::shoot();
    Unit* target = getTargetUnit();
    const auto battle = lockBattle();
    // With no target or no battle the layout is not even loaded; the shot above has been made
    // either way.
    const auto lightning =
        target && battle ? xmlLoader::load_node<LightingTeslaView>(xml::scenesBattleViewes::LIGHTING) : nullptr;
    if (!lightning)
        return;
    lightning->setBase(&getUnit(), _lightingOffset);
    lightning->setTarget(target, kStrikeOffset);
    lightning->stretch();
    lightning->runEvent("run");
    battle->getScene()->addObjectToWorld(lightning, kLightningZ);
}
