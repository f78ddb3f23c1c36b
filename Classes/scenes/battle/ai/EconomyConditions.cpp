/*
 * Tells whether the AI can afford or use something: energy, leadership, turret slots, units to buy
 * and abilities. set() stores what the script line asks for, and isMet() compares it with the
 * battle model at that moment, keeping no result. Buying a unit goes through canBuy() for both
 * building and recruiting, and recruiting adds the search for a barracks.
 */
#include "scenes/battle/ai/EconomyConditions.h"

#include "app/client/Model.h"
#include "core/runtime/Exception.h"
#include "scenes/battle/ai/AiQueries.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/TurretSlotView.h"

#include <algorithm>

void AiConditionHasEnergy::set(const std::string& key, const std::string& value) {
    if (key == "energy")
        _count = strTo<int>(value);
    else
        AiCondition::set(key, value);
}

// The amount starts at 0, so a line that never gives "energy" fails the assertion. Having exactly
// the amount is enough.
bool AiConditionHasEnergy::isMet(BattleController& battle) {
    ASSERT(_count > 0);
    return battle.getModel().getEnergy(_side) >= _count;
}

void AiConditionHasFreeLeadership::set(const std::string& key, const std::string& value) {
    if (key == "free_leadership")
        _count = strTo<int>(value);
    else
        AiCondition::set(key, value);
}

bool AiConditionHasFreeLeadership::isMet(BattleController& battle) {
    ASSERT(_count > 0);
    return battle.getModel().getFreeLeadershipPoints(_side) >= _count;
}

void AiConditionHasTurretSlot::set(const std::string& key, const std::string& value) {
    if (key == "turret_slot")
        _wantsFree = value == "active";
    else
        AiCondition::set(key, value);
}

// Comparing the two flags covers both wishes: an empty slot passes when a free one is wanted, a
// filled slot when it is not. One such slot of the side suffices.
bool AiConditionHasTurretSlot::isMet(BattleController& battle) {
    return std::ranges::any_of(battle.getModel()._turretSlots, [this](const auto& slot) {
        return slot->getSide() == _side && (slot->getUnit() == nullptr) == _wantsFree;
    });
}

// Any key is taken as the action and none reaches the base class, so a wrong one shows up only
// when isMet() asserts.
void AiConditionCan::set(const std::string& key, const std::string& value) {
    _action = key;
    _unitName = value;
}

bool AiConditionCan::isMet(BattleController& battle) {
    if (_action != "recruite" && _action != "build")
        ASSERT(false && "unknow action in AiConditionCan");
    return _action == "build" ? canBuild(battle) : canRecruite(battle);
}

// The name must belong to a known unit, as its record is read without a check. Energy has to
// exceed the cost, while leadership may match it: a squad costing 50 is refused at 50 energy and
// allowed at 51, but 3 free points do cover a leadership of 3. A unique unit is refused while the
// AI has a copy among the battle's units, recognised by sharing the same record.
bool AiConditionCan::canBuy(const BattleController& battle) const {
    const zr::DataUnit* record = unitRecord(_unitName);
    const BattleModel& model = battle.getModel();
    const auto isOwnCopy = [record](const Unit& unit) {
        return unit.getSide() == ai::kSide && unit.getData() == record;
    };
    return battle.getCostSquad(record, ai::kSide) < model.getEnergy(ai::kSide) &&
           record->leadership <= model.getFreeLeadershipPoints(ai::kSide) &&
           zr::ModelUser::is_unit_availabled(_unitName, model._areaConfiguration->index) &&
           (!record->unique || ai::unitsThat(battle, isOwnCopy).empty());
}

bool AiConditionCan::canRecruite(const BattleController& battle) const {
    return canBuy(battle) && ai::findBarracksFor(battle, _unitName);
}

void AiConditionAbility::set(const std::string& key, const std::string& value) {
    if (key == "ability")
        _name = value;
    else
        AiCondition::set(key, value);
}

// The order matters: the stock is looked up by name only once a slot is known to hold the ability.
bool AiConditionAbility::isMet(BattleController& battle) {
    const zr::SystemAbilities& abilities = *OPPONENT()->system_abilities;
    return std::ranges::any_of(abilities.slots, [this](const auto& slot) { return slot->data->name == _name; }) &&
           abilities.models.at(_name)->storage_count >= 1 &&
           battle.getModel().getAbilityInfo(ai::kSide, _name).canUse();
}
