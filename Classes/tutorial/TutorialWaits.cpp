/*
 * Holds a scenario until its condition is met, in one of two ways. Some waits test the present
 * state on each visit and pass the result to waitUntil; others subscribe to an observer through
 * listen, and the first news that passes their test calls continuation. A step is visited again
 * while its wait lasts, so a visit must bear repeating. Waits that need a battle simply stay on
 * when there is none.
 */
#include "model/tutorial/TutorialWaits.h"
#include "app/client/Model.h"
#include "core/runtime/Split.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/NodeLookup.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHelper.h"

#include <algorithm>

namespace {

constexpr auto kAnyNotification = [](auto&&...) { return true; };

/// Each name needs a squad of its own.
bool areAllSelected(std::vector<std::string> names, const BattleScene& battle) {
    // The names are a copy, from which each selected squad strikes out at most one. With "tank"
    // asked for twice, one selected tank leaves a name over and the answer is false; a second tank
    // makes it true. Other selected squads do no harm, and an empty list is satisfied at once.
    const BattleModel& model = battle.getController()->getModel();
    for (const int squad : battle.getInterface()->getSelectedSquads()) {
        // The selection can hold a squad the model does not know, which has no unit to ask for a
        // name.
        if (!model.hasSquad(squad))
            continue;
        if (const auto name = std::ranges::find(names, model.getUnitFromSquad(squad)->getName()); name != names.end())
            names.erase(name);
    }
    return names.empty();
}

// "open" covers both an empty slot and a chest whose time has run out: with 30 seconds left it is
// false, with 0 it is true. A state other than these two never matches.
bool isInState(const zr::ChestSlot& slot, const std::string& state) {
    if (state == "process")
        return slot.is_process();
    return state == "open" && (!slot.has_chest() || slot.get_time_left(CURRENT_TIME()) <= 0);
}

} // namespace

// Looks into sequences at any depth, so a command wrapped in a sequence inside another is still
// found. The answer's own type is compared first, which lets a scenario wait for the sequence
// itself.
bool checkResponse(const std::string& type, const zr::CommandBase* answer) {
    if (answer->get_type() == type)
        return true;
    const auto* sequence = dynamic_cast<const zr::CommandSequence*>(answer);
    return sequence && std::ranges::any_of(sequence->commands,
                                           [&](const auto& command) { return checkResponse(type, command.get()); });
}

void TutorialHelper::waitUntil(bool done) {
    // Comes first even when the condition already holds, so that continuation has a wait to end.
    wait();
    if (done)
        continuation();
}

// The test is copied into the subscription and outlives the visit, so the callers below capture
// the strings they compare by value and not through the step.
template <class Signature, class Test>
void TutorialHelper::listen(Observer<Signature>& observer, Test test) {
    _listening.add(observer, this, [this, test](auto&&... news) {
        if (test(news...))
            continuation();
    });
}

void TutorialHelper::visit(zr::TutorialActionSleep* step) {
    // A repeated visit during the sleep must not start it over, hence the early return. A duration
    // of zero or less does not wait and leaves the touch lock alone.
    if (_sleepTime > 0 || step->duration <= 0)
        return;
    wait();
    _sleepTime = step->duration;
    _touchesLocked = step->lock_touches;
}

void TutorialHelper::visit(zr::TutorialActionWaitScene* step) {
    waitUntil(stage::scene() && stage::scene()->getName() == step->scene_name);
}

void TutorialHelper::visit(zr::TutorialActionWaitUi* step) {
    const engine::Node* node = stage::node(step->name_element);
    // Being in the tree is not enough: a node that is not running keeps the wait going.
    waitUntil(node && node->isRunning());
}

void TutorialHelper::visit(zr::TutorialActionWaitWindowWasClosed* step) {
    const bool isOpen = findNodeWithName<LayerExt>(stage::scene(), step->window) != nullptr;
    // Remembers across visits that the window was seen. Without it, a window that has yet to open
    // would pass for a closed one: not open gives no, open gives no, and only gone after being
    // open gives yes.
    _windowShown |= isOpen;
    waitUntil(_windowShown && !isOpen);
}

void TutorialHelper::visit(zr::TutorialActionWaitUnitInArea* step) {
    // Stays empty without a battle, and a search through no units finds none, so the wait goes on.
    std::vector<Unit*> units;
    if (const BattleScene* battle = stage::battle())
        units = battle->getController()->getUnitsInRadius(strTo<engine::Vec2>(step->pos), step->radius, Side::player);
    waitUntil(std::ranges::any_of(units, [&](const Unit* unit) { return unit->getName() == step->name_unit; }));
}

void TutorialHelper::visit(zr::TutorialActionWaitEnergy* step) {
    const BattleModel* battle = stage::battleModel();
    waitUntil(battle && battle->getEnergy(Side::player) >= step->count);
}

// The two waits for a recruit do not announce themselves through `observerWait`.
void TutorialHelper::visit(zr::TutorialActionWaitCreateUnitStart* step) {
    _waiting = true;
    if (BattleModel* battle = stage::battleModel())
        listen(battle->observerRecruitStarted,
               [wanted = step->name_unit](const Unit*, const std::string& name) { return name == wanted; });
}

void TutorialHelper::visit(zr::TutorialActionWaitCreateUnitFinish* step) {
    _waiting = true;
    // The side is checked too, so that a recruit of the same name from the opponent's barracks
    // does not end the wait.
    if (BattleModel* battle = stage::battleModel())
        listen(battle->observerRecruitFinished,
               [wanted = step->name_unit](const Unit* barracks, const std::string& name) {
                   return name == wanted && barracks->getSide() == Side::player;
               });
}

void TutorialHelper::visit(zr::TutorialActionWaitUnitSelected* step) {
    wait();
    const BattleScene* battle = stage::battle();
    if (!battle)
        return;
    // Every frame, so that only a single gesture can select them all.
    battle->getInterface()->unselectSquads();
    // The observer reports one unit at a time, so the whole selection is checked at each report:
    // with two names wanted, the first report fails and the second can pass.
    listen(stage::battleModel()->observerUnitSelected,
           [battle, names = split(step->units)](const Unit*) { return areAllSelected(names, *battle); });
}

void TutorialHelper::visit(zr::TutorialActionWaitCampDestroy* /*step*/) {
    wait();
    // The result is not looked at, so a lost battle ends the wait as well as a won one.
    if (BattleModel* battle = stage::battleModel())
        listen(battle->observerBattleFinished, kAnyNotification);
}

void TutorialHelper::visit(zr::TutorialActionWaitCapture* /*step*/) {
    wait();
    if (BattleModel* battle = stage::battleModel())
        listen(battle->observerCaptured, kAnyNotification);
}

void TutorialHelper::visit(zr::TutorialActionWaitConstructionFinished* step) {
    wait();
    if (BattleModel* battle = stage::battleModel())
        listen(battle->observerConstructionFinished, [wanted = step->unit_name](const Unit* unit) {
            return unit->getSide() == Side::player && unit->getName() == wanted;
        });
}

void TutorialHelper::visit(zr::TutorialActionWaitChestSlotChanged* step) {
    wait();
    // The slot is looked up when the news arrives, so its state at that moment counts; an index
    // without a slot is ignored.
    listen(MODEL().observerChestSlotChanged, [state = step->state](int index) {
        const zr::ChestSlot* slot = USER()->system_chests->find_slot(index);
        return slot && isInState(*slot, state);
    });
}

void TutorialHelper::visit(zr::TutorialActionWaitResponseAbilityChanged* /*step*/) {
    wait();
    listen(MODEL().observerAbilityChanged, kAnyNotification);
}

void TutorialHelper::visit(zr::TutorialActionWaitResponseCommand* step) {
    wait();
    listen(MODEL().observerResponse,
           [type = step->command_type](const zr::CommandBase* answer) { return checkResponse(type, answer); });
}
