/*
 * Answers the questions about units and squads that the AI's conditions and actions share. The
 * small predicates judge a single unit; squadsLedBy and unitsThat run a caller's predicate over
 * the battle model's squads or units and collect what passes, so callers usually combine the
 * former in a lambda given to the latter. The unit pointers handed out are borrowed from the
 * model's list.
 */
#include "scenes/battle/ai/AiQueries.h"

#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/components/ComponentController.h"

#include <algorithm>

namespace ai {

bool isNamed(const Unit& unit, const std::string& name) {
    return name == "any" || unit.getData()->name == name;
}

// A unit without a controller has no state, so it matches no name at all.
bool isInState(const Unit& unit, const std::string& state) {
    return unit.getComponentController() && toStr(unit.getComponentController()->getState()) == state;
}

bool isTurret(const Unit& unit) {
    return unit.getData()->name.starts_with("turret_");
}

bool isFighter(const Unit& unit) {
    return unit.getComponentController() && unit.getComponentAttack();
}

// Empty squads are skipped first, because front() needs a member.
SquadIds squadsLedBy(const BattleController& battle, const UnitTest& test) {
    SquadIds found;
    for (const auto& [id, members] : battle.getModel().getSquads()) {
        if (!members.empty() && test(*members.front()))
            found.insert(id);
    }
    return found;
}

std::vector<Unit*> unitsThat(const BattleController& battle, const UnitTest& test) {
    std::vector<Unit*> found;
    for (const auto& unit : battle.getModel()._units.items) {
        if (test(*unit))
            found.push_back(unit.get());
    }
    return found;
}

// A barracks with no construction component counts as finished; one that has it must report
// isDone().
Unit* findBarracksFor(const BattleController& battle, const std::string& unitName) {
    for (const auto& unit : battle.getModel()._units.items) {
        const auto barracks = unit->getSide() == kSide ? unit->findComponent<ComponentBarracks>() : nullptr;
        const auto& construction = unit->getComponentConstruction();
        if (barracks && (!construction || construction->isDone()) &&
            std::ranges::count(barracks->getAvailabledUnits(), unitName) > 0)
            return unit.get();
    }
    return nullptr;
}

} // namespace ai
