/*
 * Plays the game from a script, turning each action into touches, button presses or requests to
 * the controllers. An action enters through apply, which passes it to its visit only while
 * scripted play is on. What must happen later goes through run, a single callback scheduled on the
 * running scene, and clicks and drags are built from such callbacks. Points given in the battle's
 * world are converted to the screen before they are touched. Errors, and recruiting or building
 * that a script insists on, end in fail, which closes the process.
 */
#include "tutorial/autoplay/AutoActionHelper.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Geometry.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "model/tutorial/AutoActionKinds.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/components/ComponentBarracks.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/widgets/Button.h"
#include "tutorial/Stage.h"

#include <algorithm>
#include <cstdio>

using engine::TouchPhase;
using engine::Vec2;

namespace {

/// Apart from the ids of real fingers, so that a person may watch and touch meanwhile.
constexpr int kScriptedFinger = 100;
constexpr int kDragSteps = 20;
constexpr float kDragDelay = 1;
constexpr float kSquadHoldSeconds = 0.2f;
constexpr float kSquadTravelSeconds = 1;
// The two clicks come 0.1 seconds apart, after a pause of 1.2.
constexpr std::array kDoubleClickDelays{1.2f, 1.3f};

void touch(TouchPhase phase, Vec2 point) {
    engine::Director::shared().events().dispatchTouch(phase, kScriptedFinger, point);
}

Vec2 onScreen(const BattleScene& battle, const std::string& worldPoint) {
    return battle.convertWorldPointToScreen(strTo<Vec2>(worldPoint));
}

void sendQuietly(const IntrusivePtr<zr::Request>& request) {
    BaseController::shared().getRequestManager().send(request, Spinner::no);
}

// A unit without the barracks component offers nothing.
bool offers(const Unit& unit, const std::string& recruit) {
    const auto barracks = unit.findComponent<ComponentBarracks>();
    return barracks && std::ranges::count(barracks->getAvailabledUnits(), recruit) > 0;
}

} // namespace

// The flag is read when an error arrives and not when the observers are added, so turning it off
// is enough to silence them, and they can stay subscribed.
void AutoActionHelper::setActive(bool active) {
    _active = active;
    const auto failWhileActive = [](const std::string& reason) {
        if (_active)
            fail(reason);
    };
    AppHelper::observerFailure.add(&_active, failWhileActive);
    MODEL().observerError.add(&_active, [=] { failWhileActive("an error reached the client"); });
}

// The name of the current scene or window goes into the message, so the output tells where the
// script had got to.
void AutoActionHelper::fail(const std::string& reason, int exitCode) {
    std::fprintf(stderr, "The scripted run failed in %s: %s\n",
                 BaseController::shared().getCurrentSceneOrWindowName().c_str(), reason.c_str());
    engine::Director::shared().end(exitCode);
}

void AutoActionHelper::apply(zr::AutoAction& action) {
    // While scripted play is off the action is dropped, not kept for later.
    if (_active)
        action.accept(this);
}

void AutoActionHelper::run(float delay, std::function<void()> callback) {
    // The counter gives each callback a key of its own, so many can be pending at once; a single
    // drag needs 22. The callback belongs to the scene running now, and with no scene it is
    // dropped.
    if (engine::Scene* scene = stage::scene())
        scene->schedule("AutoActionHelper" + toStr(++_runCount), engine::Timing::once(delay),
                        [callback = std::move(callback)](float) { callback(); });
}

BattleScene* AutoActionHelper::getBattleScene() {
    return stage::battle();
}

// The side is compared in its text form, as scripts write it. Of several units that match, the
// first in the model's list is taken.
Unit* AutoActionHelper::getUnit(const std::string& name, const std::string& side) {
    if (const BattleModel* battle = stage::battleModel()) {
        for (const auto& unit : battle->_units.items) {
            if (unit->getName() == name && toStr(unit->getSide()) == side)
                return unit.get();
        }
    }
    return nullptr;
}

// Never at once: the step that asks for it may be running inside the dispatch of another touch.
void AutoActionHelper::simulateClick(float x, float y, float delay) {
    // Both phases go out in the same callback and at the same point, so nothing can move the
    // finger between them.
    run(delay, [point = Vec2(x, y)] {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    });
}

// With a hold of 0.2 and a travel of 1 second, the finger goes down at 0, makes its first move at
// 0.25 and its last at 1.2. The last share is 20 / 20, so that move lands exactly on the end
// point, where the finger is then lifted.
void AutoActionHelper::simulateTouchDrag(Vec2 from, Vec2 to, float holdSeconds, float travelSeconds) {
    run(0, [from] { touch(TouchPhase::Began, from); });
    for (int step = 1; step <= kDragSteps; ++step) {
        const float share = static_cast<float>(step) / kDragSteps;
        run(holdSeconds + travelSeconds * share, [=] { touch(TouchPhase::Moved, from.lerp(to, share)); });
    }
    run(holdSeconds + travelSeconds, [to] { touch(TouchPhase::Ended, to); });
}

void AutoActionHelper::visit(zr::AutoActionExitApp* action) {
    // Uses the script's own code and prints nothing, unlike fail, so a script can also end with
    // success.
    engine::Director::shared().end(action->code);
}

void AutoActionHelper::visit(zr::AutoActionPressButton* action) {
    // The button is looked up after the delay, when it may have only just appeared, so the
    // callback keeps copies of both strings. The path is tried first, and the name serves when the
    // path is empty or leads nowhere.
    run(action->delay, [path = action->path, name = action->name] {
        // Held by an owning pointer, because the click may remove the button from the scene while
        // its own code still runs.
        IntrusivePtr<Button> button = path.empty() ? nullptr : getNodeByPath<Button>(stage::scene(), path);
        if (!button && !name.empty())
            button = findNodeWithName<Button>(stage::scene(), name);
        if (button)
            button->simulateClick();
    });
}

void AutoActionHelper::visit(zr::AutoActionCloseWindow* action) {
    if (auto* window = findNodeWithName<LayerExt>(stage::scene(), action->name))
        window->disappearance(true);
}

void AutoActionHelper::visit(zr::AutoActionClickUnit* action) {
    if (const Unit* unit = getUnit(action->name, action->side)) {
        // Worked out now, though the touch follows after the delay, so it fits a unit that stays
        // where it is.
        const Vec2 point = getBattleScene()->convertWorldPointToScreen(unit->getPosition());
        simulateClick(point.x, point.y, action->delay);
    }
}

void AutoActionHelper::visit(zr::AutoActionMoveSquad* action) {
    if (const Unit* unit = getUnit(action->name, action->side)) {
        const BattleScene& battle = *getBattleScene();
        // Both ends become screen points up front, so the finger's path stays the same even if the
        // camera moves during the drag.
        simulateTouchDrag(battle.convertWorldPointToScreen(unit->getPosition()), onScreen(battle, action->to_world_pos),
                          kSquadHoldSeconds, kSquadTravelSeconds);
    }
}

void AutoActionHelper::visit(zr::AutoActionClick* action) {
    // Already a point on the screen, unlike the world positions of the double click and the drag.
    const auto point = strTo<Vec2>(action->pos);
    simulateClick(point.x, point.y, action->delay);
}

void AutoActionHelper::visit(zr::AutoActionDoubleClick* action) {
    for (const float delay : kDoubleClickDelays) {
        // Each click converts the world point when its turn comes, so it follows a camera that
        // moved during the pause, and does nothing if the battle is over by then.
        run(delay, [worldPoint = action->world_pos] {
            if (const BattleScene* battle = getBattleScene()) {
                const Vec2 point = onScreen(*battle, worldPoint);
                simulateClick(point.x, point.y, 0);
            }
        });
    }
}

void AutoActionHelper::visit(zr::AutoActionTouchDrag* action) {
    // The owning pointer keeps the action alive until the delay has passed. Its delay_begin is the
    // hold and its delay_end the travel: 0.5 and 2 end the drag about 3.5 seconds after this
    // visit.
    run(kDragDelay, [drag = IntrusivePtr<zr::AutoActionTouchDrag>(action)] {
        if (const BattleScene* battle = getBattleScene())
            simulateTouchDrag(onScreen(*battle, drag->world_from), onScreen(*battle, drag->world_to), drag->delay_begin,
                              drag->delay_end);
    });
}

void AutoActionHelper::visit(zr::AutoActionCheatAddResource* action) {
    const auto request = make_request<zr::RequestCheatAddResource>();
    request->resource = action->resource;
    request->count = action->count;
    sendQuietly(request);
}

void AutoActionHelper::visit(zr::AutoActionCheatAddAbility* action) {
    const auto request = make_request<zr::RequestCheatAddAbility>();
    request->ability = action->data;
    request->count = action->count;
    sendQuietly(request);
}

void AutoActionHelper::visit(zr::AutoActionRunBattle* action) {
    if (action->with_bot)
        BaseController::shared().runBotArea(action->area);
    else
        BaseController::shared().runSearchOpponentScene(action->area, false, false, false);
}

void AutoActionHelper::visit(zr::AutoActionFinishBattle* action) {
    if (const BattleModel* battle = stage::battleModel())
        BaseController::shared().requestFinishBattle(battle->_areaConfiguration->index,
                                                     action->win ? Side::opponent : Side::player, 0, {}, {}, {}, 0,
                                                     false, BaseController::kNoScenario, false);
}

void AutoActionHelper::visit(zr::AutoActionCreateAbilities* action) {
    const Camp* camp = stage::battleModel() ? stage::battleModel()->getCamp(Side::player) : nullptr;
    // The camp is tested in the loop's condition, so without one no request is made. Each pass
    // draws a new random point, which spreads the abilities around the camp.
    for (int i = 0; camp && i < action->count; ++i)
        getBattleScene()->getController()->requestCreateAbility(
            Side::player, action->data, getRandPointInPlace(camp->getPosition(), action->distance_to_base));
}

void AutoActionHelper::visit(zr::AutoActionSelectAbility* action) {
    BaseController::shared().requestSelectAbility(action->slot_index, action->data);
}

void AutoActionHelper::visit(zr::AutoActionRecruiteUnit* action) {
    const BattleModel* battle = stage::battleModel();
    if (!battle)
        return;
    const std::string& name = action->data->name;
    // Only what the barracks offers is checked here; whether the recruit can be paid for is not.
    const auto barracks = std::ranges::find_if(
        battle->_units.items, [&](const auto& unit) { return unit->getSide() == Side::player && offers(*unit, name); });
    if (barracks != battle->_units.items.end())
        getBattleScene()->getController()->requestRecruitUnit(Side::player, barracks->get(), name);
    else if (action->exit_on_cannot_recruite)
        fail("no barracks offers " + name, action->exit_code);
}

void AutoActionHelper::visit(zr::AutoActionBuildUnit* action) {
    const Camp* camp = stage::battleModel() ? stage::battleModel()->getCamp(Side::player) : nullptr;
    if (!camp)
        return;
    // A usable slot belongs to the player and has no unit on it; the first such slot is taken.
    const auto slot = std::ranges::find_if(camp->getTurretSlots(), [](const TurretSlotView* candidate) {
        return candidate->getSide() == Side::player && !candidate->getUnit();
    });
    if (slot != camp->getTurretSlots().end())
        getBattleScene()->getController()->requestBuildUnit(*slot, action->data->name);
    else if (action->exit_on_cannot_build)
        fail("no slot is free for " + action->data->name, action->exit_code);
}
