/*
 * Runs once a second from the scheduler, and moves the clock first because the research and
 * heartbeat steps measure against it. changeModelTime() records a pair of device and model times,
 * and later ticks derive the model's time from that pair. Without a player only the clock is
 * handled.
 */
#include "app/client/UpdateManager.h"

#include "app/client/BaseController.h"
#include "app/client/DeviceClock.h"
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "engine/app/Director.h"
#include "model/general/DataParams.h"
#include "model/player/AccountMessages.h"

UpdateManager::UpdateManager(std::shared_ptr<Model> model) : _model(std::move(model)) {
    engine::Director::shared().scheduler().schedule(this, "UpdateManager", engine::Timing::every(1),
                                                    [this](float dt) { update(dt); });
    _model->set_time(DeviceClock::now());
}

UpdateManager::~UpdateManager() {
    engine::Director::shared().scheduler().unscheduleAll(this);
}

// Call it after the model has received the new time, since that value becomes the base for the
// ticks that follow.
void UpdateManager::changeModelTime() {
    _syncDeviceTime = DeviceClock::now();
    _syncModelTime = _model->current_time();
}

void UpdateManager::update(float /*dt*/) {
    updateTime();
    // Before there is a player nothing may be sent: consent may still be outstanding.
    if (!_model->user)
        return;
    updateTechnologies();
    updateOnlineStatus();
}

void UpdateManager::updateTime() {
    // Taken from the difference and not by counting ticks, so late or missed ticks lose nothing.
    // Synchronised at device 500 and model 2000, a tick at device 503 gives 2003. Before the first
    // synchronisation the model's clock is left alone.
    if (_syncDeviceTime != 0)
        _model->set_time(_syncModelTime + (DeviceClock::now() - _syncDeviceTime));
}

// Nothing is sent: the server completes the research by the same rule.
void UpdateManager::updateTechnologies() {
    const auto system = _model->user->system_technologies;
    for (const auto& [name, technology] : system->technologies) {
        if (!system->is_researching(technology->data) ||
            system->get_research_time_left(technology->data, _model->current_time()) > 0)
            continue;
        // Both fields change before the notification, so observers already read the new level.
        technology->start_production_time = 0;
        ++technology->level;
        _model->observerTechnologyChanged.notify(technology->data);
    }
}

void UpdateManager::updateOnlineStatus() {
    const engine::Scene* scene = engine::Director::shared().getRunningScene();
    const bool inBattle = scene && scene->getName() == "battle_scene";
    const int pause = inBattle ? zr::DataParams::TIME_ONLINE_TTL : zr::DataParams::TIME_TO_REFRESH_ONLINE_STATUS;
    // Fetched on each tick, because BaseController::clear() replaces it and builds it after this
    // object.
    RequestManager& requests = BaseController::shared().getRequestManager();
    // Any request under way holds the heartbeat back, and it is tried again on the next tick. The
    // pause must be exceeded, not just reached.
    if (_model->current_time() - _status.lastStatusTime <= pause || requests.hasRequest())
        return;
    // Noted at sending, so a heartbeat that fails also waits the full pause before the next.
    _status.lastStatusTime = _model->current_time();
    const auto request = make_intrusive<zr::RequestStatus>();
    request->scene = inBattle ? zr::CurrentScene::battle : zr::CurrentScene::menu;
    requests.send(request, Spinner::no);
}
