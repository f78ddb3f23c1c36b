/*
 * Covers the life of the battle controller and the two ways its work is wrapped. While it exists,
 * a lost web server connection is ignored. Work passed to `runGuarded` cannot let an exception
 * out; a failure is logged, reported and turned into the opponent's leaving.
 */
#include "scenes/battle/controllers/BattleController.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Log.h"
#include "scenes/battle/spatial/CollisionResolver.h"
#include "scenes/battle/spatial/TargetSearch.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

// The search is built from the member, since the parameter has been moved from by then. This
// relies on `_model` being declared before `_targetSearch`.
BattleController::BattleController(std::shared_ptr<BattleModel> model)
    : _model(std::move(model)), _targetSearch(std::make_unique<TargetSearch>(*_model)),
      _collisions(std::make_unique<CollisionResolver>()) {
    BaseController::shared().setIgnoreWebServerDisconnect(true);
    Log::info("BattleController: created. current ComponentsCounter: %d", ComponentsCounter);
    _subscriptions.add(MODEL().observerEnterForeground, this, &BattleController::onAppWillEnterForeground);
}

BattleController::~BattleController() {
    BaseController::shared().setIgnoreWebServerDisconnect(false);
}

void BattleController::clear() {
    _model->_camps.clear();
    _model->_units.clear();
    _model->_turretSlots.clear();
    _model->_decorations.clear();
    _model->_squads.clear();
    _model->_heroes.clear();
}

void BattleController::runGuarded(const std::function<void()>& work) {
    try {
        work();
        return;
    } catch (const std::exception& error) {
        Log::error("Exception: %s", error.what());
        AppHelper::reportFailure(error.what());
    } catch (...) {
        Log::error("stack: %s", show_call_stack().c_str());
        AppHelper::reportFailure("an unknown exception");
    }
    Log::sendLogsToSlack();
    // This runs outside the `try`, so an exception thrown here does reach the caller.
    onOpponentLeaveRoom();
}

void BattleController::onAppWillEnterForeground(int seconds) {
    constexpr float kStep = 0.1f;
    if (!_scene)
        return;
    runGuarded([&] {
        // The absence is replayed in small steps, about 30 for 3 seconds, and stops early once the
        // battle is finished. One guard covers the whole replay, so a failing step ends it.
        for (float played = 0; played < static_cast<float>(seconds) && !_model->_finished; played += kStep)
            update(kStep);
    });
}
