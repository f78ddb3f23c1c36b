/*
 * Keeps the respawn timer and the kill count that a squad's members share. While the leader is
 * idle and the squad is short of members, update runs the timer and then asks the battle for a new
 * one. Kills raise the counter until the squad is promoted, after which the count is frozen.
 */
#include "scenes/battle/components/ComponentSquad.h"

#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"

void ComponentSquad::onInit() {
    _veteranThreshold = static_cast<int>(parameter(Parameter::veteran_exp));
}

void ComponentSquad::update(float dt) {
    if (!leader())
        return;
    const zr::DataUnit& data = *leader()->getData();
    if (std::ssize(getParents()) >= data.squad_count || data.squad_member_resurrect_frequence <= 0)
        return;
    const auto& controller = leader()->getComponentController();
    // Outside the idle state the timer only pauses; a loss of health sets it back to 0.
    if (!controller || controller->getState() != ComponentController::State::idle)
        return;

    // Every member adds its frame, so a larger rest of a squad is made whole sooner.
    _respawnTimer += dt;
    // With three members left and a setting of 6, the wait is about 2 seconds.
    if (_respawnTimer >= data.squad_member_resurrect_frequence) {
        _respawnTimer = 0;
        createUnit();
    }
}

void ComponentSquad::dispatch(const ComponentEvent& event) {
    if (event.type == ComponentEvent::health_decreased)
        _respawnTimer = 0;
    else if (event.type == ComponentEvent::enemy_killed)
        setVeteranCounter(_veteranCounter + 1, true);
}

void ComponentSquad::setVeteranCounter(int count, bool request) {
    if (_veteran)
        return;
    _veteranCounter = count;
    if (_veteranCounter < _veteranThreshold)
        return;
    // _veteran stays false until setVeteran runs, so another kill before then sends the request
    // again.
    if (!request)
        setVeteran();
    else if (const auto battle = lockBattle())
        battle->requestGotVeteran(_squadId);
}

void ComponentSquad::setVeteran() {
    _veteran = true;
    // Brings the counter into line when the promotion comes before the kills were counted here.
    _veteranCounter = _veteranThreshold;
    notify(ComponentEvent::veteran_gained);
}

void ComponentSquad::createUnit() {
    if (const auto battle = lockBattle())
        battle->requestResurrectUnit(this);
}
