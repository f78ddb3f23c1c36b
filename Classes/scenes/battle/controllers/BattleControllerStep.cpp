#include "app/client/BaseController.h"
#include "base/ScopeExit.h"
#include "core/runtime/Numbers.h"
#include "scenes/battle/DefeatConditions.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/spatial/CollisionResolver.h"
#include "scenes/battle/spatial/TargetSearch.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/SmartScene.h"

void BattleController::update(float dt) {
    if (!_model->_finished && isReadyToUpdateLogic())
        updateLogic(dt);
}

void BattleController::updateLogic(float dt) {
    const bool anyDeparted = removeDepartedUnits();
    updateUnits(dt);
    resolveCollisions(dt);
    for (auto& [side, hero] : _model->_heroes)
        hero.update(dt);
    if (_model->isMaster()) {
        completeRecruits();
        _energyTimer.update(dt);
        _spamersTimer.update(dt);
        if (anyDeparted || (_model->_duration > 0 && getLeftTime() == 0))
            checkBattleFinish();
    }
    updateAbilities(dt);
    _model->_battleTimer.update(dt);
}

bool BattleController::removeDepartedUnits() {
    std::vector<IntrusivePtr<Unit>> departed;
    for (const auto& unit : _model->_units.items) {
        if (unit->getIsMarkedToDelete() || (unit->getComponentHealth() && !unit->hasHealthLeft()))
            departed.push_back(unit);
    }
    for (const auto& unit : departed)
        requestRemoveUnit(unit.get());
    return !departed.empty();
}

void BattleController::updateUnits(float dt) {
    _targetSearch->startTracking();
    const engine::ScopeExit stopTracking([&] { _targetSearch->stopTracking(); });
    // By index and by handle: an update may respawn a squad's member, and a capture point may remove itself.
    const auto& units = _model->_units.items;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const IntrusivePtr<Unit> unit = units[index];
        unit->update(dt);
        if (index < units.size() && units[index] == unit)
            _targetSearch->onUnitMoved(index);
        else
            _targetSearch->onAnyUnitMoved();
    }
}

void BattleController::resolveCollisions(float dt) {
    _collisions->resolve(*_model, dt);
}

void BattleController::completeRecruits() {
    auto& timers = _model->_recruitTimers;
    for (auto next = timers.begin(); next != timers.end();) {
        const auto due = next++;
        if (_model->getTime() < due->second.start + due->second.duration)
            continue;
        const int barracksId = due->first;
        const RecruiteTimer recruit = due->second;
        const Side side = recruit.barracks->getSide();
        commandRecruiteUnit(barracksId, side, recruit.unitName, recruit.squadId);
        onRecruiteUnit(barracksId, side, recruit.unitName, recruit.squadId);
        standAsideSquad(recruit.squadId, kRecruitStandAside);
    }
}

void BattleController::increaseEnergy(Side side) {
    if (const float income = _model->getEnergyIncrease(side, true); income > 0)
        _model->changeEnergy(side, income, true);
}

void BattleController::updateAbilities(float dt) {
    for (auto& [side, abilities] : _model->_abilities) {
        for (auto& [name, ability] : abilities) {
            if (ability.canUse())
                continue;
            ability.elapsed += dt;
            if (ability.canUse())
                _model->observerAbilityReadyToUse.notify(side, name);
        }
    }
}

float BattleController::getLeftTime() const {
    return std::max(_model->_duration - _model->getTime(), 0.f);
}

bool BattleController::checkDefeat(Side side, std::string& finishType) {
    for (const auto& rule : _model->_defeatConditions) {
        if (rule->isMet(side, this)) {
            finishType = rule->getFinishType();
            return true;
        }
    }
    return false;
}

bool BattleController::checkBattleFinish() {
    if (!_model->isMaster())
        return false;
    if (_model->_finished)
        return true;
    for (const Side side : {Side::player, Side::opponent, Side::both}) {
        if (std::string finishType; checkDefeat(side, finishType)) {
            requestBattleFinished(side, finishType);
            _model->observerBattleFinished.notify(side);
            return true;
        }
    }
    return false;
}

void BattleController::requestBattleFinished(Side defeated, const std::string& finishType) {
    commandBattleFinished(defeated, finishType);
    onBattleFinished(defeated, finishType);
}

void BattleController::commandBattleFinished(Side defeated, const std::string& finishType) {
    if (!_model->_finished)
        finishBattle(defeated, finishType, "", BaseController::kNoScenario, _scene->isFriendly());
}

void BattleController::finishBattle(Side defeated, const std::string& finishType, const std::string& scenario,
                                    int scenarioId, bool friendly) {
    _model->_finished = true;
    const zr::AreaConfiguration& area = *_model->_areaConfiguration;
    const float time = _model->getTime();
    BaseController::shared().requestFinishBattle(area.index, defeated, truncateToInt(time), finishType, scenario,
                                                 area.battle_id, truncateToInt(_model->_duration - time),
                                                 _model->isFogLifted(Side::player), scenarioId, friendly);
    for (const auto& unit : _model->_units.items) {
        if (const auto& controller = unit->getComponentController())
            controller->stop();
        if (const auto& animation = unit->getComponentAnimation())
            animation->lock();
    }
}

void BattleController::onOpponentLeaveRoom() {
    if (_model->_finished)
        return;
    if (const auto notice = xml::scenesBattleUi::load_opponent_leave()) {
        _scene->getStage().addChild(notice);
        runLayoutEvent(notice.get(), "appearance");
    }
    commandBattleFinished(Side::opponent, "by_opponent_leave");
    _model->observerBattleFinished.notify(Side::opponent);
}
