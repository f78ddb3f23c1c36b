/*
 * Takes hits out of two shield pools and shows a bubble while anything is left in them. A hit on a
 * raised shield goes through doDamage and then onDamaged, which updates the view; an unshielded
 * hit leads to askForShields instead. Each change of a pool has to be followed by onDamaged, as
 * the bubble's visibility is set only there.
 */
#include "scenes/battle/components/ComponentShield.h"

#include "core/runtime/Exception.h"
#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

constexpr float kAlliesRadius = 200;
constexpr float kFlashPeriod = 1;

} // namespace

void ComponentShield::loadXml(const pugi::xml_node& element) {
    _shieldNodePath = get<std::string>(element, "path_to_shield_node");
    ASSERT(!_shieldNodePath.empty());
}

void ComponentShield::onInit() {
    _shieldNode = dynamic_pointer_cast<engine::SkeletonNode>(showOn(getUnit(), _shieldNodePath));
    ASSERT(_shieldNode);
    _shield = parameter(Parameter::shield);
    _activateChance = chance(Parameter::activate_shield_on_damaged_probability);
    _activateToAllChance = chance(Parameter::activate_shield_to_all_on_damaged_probability);
    onDamaged(0);
}

void ComponentShield::setShield(float value) {
    _shield = std::max(_shield, value);
    onDamaged(0);
}

void ComponentShield::setShieldBySquad(float value) {
    _squadShield = std::max(_squadShield, value);
    onDamaged(0);
}

void ComponentShield::removeShieldBySquad() {
    // The unit's own pool is untouched, so the bubble may stay.
    _squadShield = 0;
    onDamaged(0);
}

void ComponentShield::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::unit_death) {
        // The body lies a while longer; the bubble goes with the unit's life.
        if (_shieldNode)
            _shieldNode->removeFromParent();
        return;
    }
    if (event.type != ComponentEvent::take_damage)
        return;
    const float damage = event.as<ComponentEventDamage>().damage;
    if (getCurrentShield() > 0 && damage > 0) {
        doDamage(damage);
        // Reported although the shield took the hit, so whatever reacts to lost health, such as
        // the respawn timer of ComponentSquad, reacts here too.
        notify(ComponentEvent::health_decreased);
        onDamaged(damage);
    } else {
        askForShields();
    }
}

// With 30 in the squad's pool and 50 in the unit's, a hit of 40 leaves 0 and 40. A hit of 100
// empties both, and the remaining 20 are dropped here. The amount must not be negative, or the
// clamp's bounds would be reversed.
void ComponentShield::doDamage(float amount) {
    for (float* pool : {&_squadShield, &_shield}) {
        const float absorbed = std::clamp(*pool, 0.f, amount);
        *pool -= absorbed;
        amount -= absorbed;
    }
}

void ComponentShield::askForShields() {
    const auto battle = lockBattle();
    if (!battle)
        return;
    // The two chances are tested separately, so one hit can lead to both requests.
    if (happens(_activateChance))
        battle->requestActivateShield(this, record().activate_shield_on_damaged_shield_value);
    if (happens(_activateToAllChance))
        battle->requestActivateShieldToUnits(this, kAlliesRadius, record().activate_shield_to_all_on_damaged_value);
}

// An amount of 0 refreshes the view without a flash.
void ComponentShield::onDamaged(float amount) {
    engine::SkeletonNode& view = *_shieldNode;
    // Has to be tested before setVisible at the end, so that a bubble about to appear begins with
    // its opening animation.
    if (!view.isVisible()) {
        view.setAnimation(0, "start", false);
        view.addAnimation(0, "idle", true);
    }
    if (amount > 0 && _damageAnimationTime <= 0) {
        _damageAnimationTime = kFlashPeriod;
        // A flash waits its turn behind the opening animation but cuts short any other.
        if (view.getCurrentAnimationName() == "start")
            view.addAnimation(0, "damage", false);
        else
            view.setAnimation(0, "damage", false);
        view.addAnimation(0, "idle", true);
    }
    view.setVisible(getCurrentShield() > 0);
}
