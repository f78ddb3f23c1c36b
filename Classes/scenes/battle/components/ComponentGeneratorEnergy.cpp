/*
 * Asks the battle for energy each time its timer fires, with the period and amount taken from the
 * unit's record. The energy itself is added elsewhere, and showVisual displays the amount it is
 * given.
 */
#include "scenes/battle/components/ComponentGeneratorEnergy.h"

#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/Macros.h"

void ComponentGeneratorEnergy::loadXml(const pugi::xml_node& element) {
    _visual = get<std::string>(element, "visual");
}

void ComponentGeneratorEnergy::onInit() {
    const float period = record().generate_energy_frequence;
    _timer.setFrequence(period);
    _timer.addTrigger(period, [this] {
        // The amount is read anew at each firing, while the period is fixed in onInit. The cast
        // drops fractions, so 2.7 asks for 2.
        if (const auto battle = lockBattle())
            battle->requestGenerateEnergy(ownSide(), static_cast<int>(record().generate_energy_count), &getUnit());
    });
}

void ComponentGeneratorEnergy::update(float dt) {
    // The timer stands still during construction, so the first period starts with the finished
    // building.
    if (isBuilt())
        _timer.update(dt);
}

void ComponentGeneratorEnergy::showVisual(int amount) {
    // The macro has to be set before the layout that uses it is shown.
    xmlLoader::macros::set("count", toStr(amount));
    if (const auto battle = lockBattle(); battle && !_visual.empty())
        showInWorld(*battle->getScene(), _visual, getUnit().getPosition());
}
