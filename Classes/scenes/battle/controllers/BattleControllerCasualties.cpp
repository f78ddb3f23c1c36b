/*
 * Takes units out of a battle and settles what their loss touches: squad, hero, running
 * recruitment. It also revives squad members, grants veteran rank and places the neutral squads.
 * The request methods act on the master alone, running the matching command on the local model and
 * then calling the matching on method to pass it along. Commands name their subject by id and look
 * it up afresh, because it may be gone by then; a failed lookup ends in onFailedExecuteCommand.
 */
#include "app/client/BaseController.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Log.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentEvent.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/controllers/BattleAnalytics.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

using engine::Vec2;

namespace {

/// Seconds for the death animation.
constexpr float kCorpseTime = 2;

// Runs when a squad shrinks to one member. A strength of zero, or a unit without a shield
// component, leaves things as they are. commandRessurectUnit takes this shield off again.
void shieldLastMember(const Unit& member) {
    const float strength = UnitParametersCache::shared().get(
        member.getSide(), member.getData(), UnitParametersCache::Parameter::shield_on_last_member_in_squad);
    if (strength > 0 && member.getComponentShield())
        member.getComponentShield()->setShieldBySquad(strength);
}

} // namespace

void BattleController::requestRemoveUnit(Unit* unit) {
    if (!_model->isMaster())
        return;
    const int unitId = unit->getID();
    commandRemoveUnit(unitId, true);
    onRemoveUnit(unitId);
}

// Without kill there is no death event and no kill report, but the squad, hero and recruitment are
// still settled.
void BattleController::commandRemoveUnit(int unitId, bool kill) {
    Log::info("commandRemoveUnit: unit_id=%d", unitId);
    // This local pointer keeps the unit alive once the model drops it; the observers, the corpse
    // action and the analytics below still use it.
    const auto unit = _model->getUnit(unitId);
    if (!unit) {
        Log::info("    unit_id=%d not founded in model", unitId);
        return onFailedExecuteCommand();
    }
    if (kill) {
        unit->dispatch(ComponentEvent::unit_death);
        if (unit->getSide() == Side::opponent || unit->getSide() == Side::neutral)
            BaseController::shared().requestInfoKillUnitInBattle(unit->getData()->name);
    }
    Log::info("    unit_id=%d name=%s removed", unitId, unit->getName().c_str());

    takeOutOfSquad(unit.get());
    releaseHero(unit.get());
    cancelRecruit(unit.get());
    _model->_units.removeUnit(unit);
    _model->observerUnitRemoved.notify(unit.get());
    // The model has already forgotten the unit, but its node stays for the two seconds of the
    // death animation.
    unit->runAction(engine::sequence({engine::delay(kCorpseTime), engine::removeSelf()}));
    if (unitId == _lastTargetUnitId)
        _lastTargetUnitId = -1;
    // commandActions holds this flag while it applies a point's actions, so units removed by them
    // are not reported as destroyed.
    if (!_applyingActions)
        battle_analytics::unitDestroyed(*_model, *unit);
}

// Ids below 1 mean the unit has no squad. For a squad of three, the first loss changes just the
// list, the second shields the survivor, and the third removes the squad itself.
void BattleController::takeOutOfSquad(Unit* unit) {
    const int squadId = unit->getSquadId();
    if (squadId < 1)
        return;
    BattleModel::Squad& squad = _model->getSquad(squadId);
    const auto iter = std::find(squad.begin(), squad.end(), unit);
    ASSERT(iter != squad.end());
    squad.erase(iter);
    if (squad.size() == 1) {
        shieldLastMember(*squad.front());
    } else if (squad.empty()) {
        // The squad reference must not be used after this call, since the list it refers to is
        // being removed.
        _model->removeSquad(squadId);
        if (squadId == _lastTargetSquadId)
            _lastTargetSquadId = -1;
    }
    unit->leaveSquad();
}

// The map entry stays, with its counters at zero and its unit null. That happens before the
// observers are told, so they find the hero already gone.
void BattleController::releaseHero(Unit* unit) {
    for (auto& [side, hero] : _model->_heroes) {
        if (hero.getUnit() != unit)
            continue;
        hero.timeWithoutHero = 0;
        hero.health = 0;
        hero.veteranCounter = 0;
        hero.setUnit(nullptr);
        _model->observerHeroDeath.notify(unit);
    }
}

// The price is lost, and the squad stays invisible for good.
void BattleController::cancelRecruit(Unit* barracks) {
    if (_model->_recruitTimers.erase(barracks->getID()) == 0)
        return;
    _model->observerRecruitCancelled.notify(barracks);
    _model->observerLeadershipChanged.notify(barracks->getSide(), _model->getLeadership(barracks->getSide()));
}

void BattleController::deleteUnit(Unit* unit) {
    unit->setIsMarkedToDelete(true);
    unit->removeFromParent();
}

void BattleController::requestResurrectUnit(ComponentSquad* squad) {
    if (!_model->isMaster())
        return;
    const int squadId = squad->getSquadId();
    ASSERT(squadId > 0);
    const bool own = squad->getUnit().getSide() == Side::player;
    commandRessurectUnit(squadId);
    onRessurectUnit(own, squadId);
}

// The newcomer copies the first member's unit name and side and shares its squad component, but
// gets a fresh id from createUnit.
void BattleController::commandRessurectUnit(int squadId) {
    if (!_model->hasSquad(squadId))
        return onFailedExecuteCommand();
    for (const auto& member : _model->getSquad(squadId)) {
        if (const auto& shield = member->getComponentShield())
            shield->removeShieldBySquad();
    }
    const Unit* first = _model->getUnitFromSquad(squadId);
    const auto squad = first->getComponentSquad();
    Unit* newcomer = createUnit(first->getData()->name, getSquadPosition(squadId), first->getComponentSide()->getSide(),
                                false, squad);
    newcomer->setSquadId(squadId);
    if (first->getComponentRadar())
        newcomer->shareRadar(first->getComponentRadar());
    // The newcomer has to be in the list before the squad is moved or regrouped, as regroupSquad
    // takes its number of places from the list: two survivors and a newcomer need three.
    _model->getSquad(squadId).push_back(newcomer);

    if (const auto& move = first->getComponentMove(); move && !move->getPath().empty())
        requestMoveSquad(squadId, move->getPath().back());
    else
        regroupSquad(squadId);
    // The squad gained its rank before this unit existed, so the event is sent to the newcomer
    // alone.
    if (squad->isVeteran())
        newcomer->dispatch(ComponentEvent::veteran_gained);
    _model->observerUnitAdded.notify(newcomer);
}

// The centre is read once, before any member gets its order, so all places refer to the same
// point.
void BattleController::regroupSquad(int squadId) {
    const BattleModel::Squad& members = _model->getSquad(squadId);
    const Vec2 centre = getSquadPosition(squadId);
    const std::vector<Vec2> places = pointsOnCircle(kFormationRadius, members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        commandMoveUnit(members[i]->getID(), centre + places[i]);
}

void BattleController::requestGotVeteran(int squadId) {
    if (!_model->isMaster())
        return;
    commandGotVeteran(squadId);
    onGotVeteran(squadId);
}

void BattleController::commandGotVeteran(int squadId) {
    if (!_model->hasSquad(squadId))
        return onFailedExecuteCommand();
    // Members share one ComponentSquad, so setting it through any of them covers the whole squad.
    _model->getUnitFromSquad(squadId)->getComponentSquad()->setVeteran();
}

void BattleController::requestCreateSpamers() {
    if (!_model->isMaster())
        return;
    commandCreateSpamers();
    onCreateSpamers();
}

void BattleController::commandCreateSpamers() {
    for (const Vec2 position : _model->_spamers.positions)
        createSquad(_model->_spamers.unit, position, Side::neutral);
}
