/*
 * Searches around the leader at every update and reports the enemies found in two lists, one for
 * the attack radius and one for the aggression radius. It can also show these ranges as a ring,
 * which update moves along with the squad. Without a leader or a battle, neither the search nor
 * showRadius does anything.
 */
#include "scenes/battle/components/ComponentRadar.h"

#include "core/runtime/Exception.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

#include <pugixml.hpp>

void ComponentRadar::loadXml(const pugi::xml_node& element) {
    if (const pugi::xml_node ring = element.child("node"))
        _radiusView.describe(ring);
}

void ComponentRadar::onInit() {
    _attackRadius = parameter(Parameter::attack_radius);
    // Keeps the aggression radius from being smaller than the attack radius: 100 against 150
    // becomes 150.
    _aggrRadius = std::max(parameter(Parameter::aggr_radius), _attackRadius);
    _blindRadius = record().blind_radius;
    ASSERT(_blindRadius <= _attackRadius);
}

void ComponentRadar::update(float /*dt*/) {
    const Unit* unit = leader();
    const auto battle = unit && _aggrRadius > 0 ? lockBattle() : nullptr;
    if (!battle)
        return;

    // A capture point has to see everybody on it, not only the squad that was last ordered to be attacked.
    const bool useLastOrder = !unit->getComponentCaptured();
    _inAttackRadius.clear();
    _inAggressionRadius.clear();
    battle->getTargetsInRadius(unit->getPosition(), _blindRadius, _attackRadius, _aggrRadius, _inAttackRadius,
                               _inAggressionRadius, unit->getComponentSide()->getSide(), useLastOrder);
    // Sent even when both lists are empty, so listeners also learn that nobody is in reach.
    notify(ComponentEventTargetsFound(_inAttackRadius, _inAggressionRadius));

    // Only a squad's ring is moved here; showRadius attaches the ring of a unit without a squad to
    // the leader itself.
    if (engine::Node* ring = _radiusView.shownNode(); ring && unit->getSquadId() > 0)
        battle->getScene()->updateUiNodePosition(ring, battle->getSquadPosition(unit->getSquadId()));
}

void ComponentRadar::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::unit_death) {
        // The dead member may have been the leader, so the search is linked anew before the ring
        // goes.
        linkComponentNode();
        hideRadius();
    }
}

void ComponentRadar::showRadius() {
    const auto battle = leader() ? lockBattle() : nullptr;
    engine::Node* ring = battle ? _radiusView.build() : nullptr;
    if (!ring)
        return;

    BattleView& scene = *battle->getScene();
    // The ring may still be in the scene from an earlier call, so it is taken out before it is
    // added again.
    scene.removeUiNode(ring);
    if (const int squadId = leader()->getSquadId(); squadId > 0)
        scene.addUiNodeInWorld(ring, battle->getSquadPosition(squadId), false);
    else
        scene.addUiNodeInWorld(ring, leader(), false);
    // The ring is drawn wider than the radius searched: 150 with a phisical_radius of 20 gives
    // 170.
    _radiusView.show(_aggrRadius + record().phisical_radius, _blindRadius);
}
