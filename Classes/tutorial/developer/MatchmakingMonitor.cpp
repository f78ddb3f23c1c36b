/*
 * Polls the server for a player who is searching for an opponent and shows the one it reports in a
 * dialog. Requests and answers are not tied together here: update() sends the polls, while the
 * answers come through two of the model's observers, one with a player and one with a plain ok
 * that hides the dialog. _userId and _area hold what is shown, and the "connect" callback uses the
 * area to join that player's search.
 */
#include "tutorial/developer/MatchmakingMonitor.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "core/runtime/Random.h"
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "toolkit/layout/LayoutPaths.h"
#include "windows/common/Parts.h"

namespace {

constexpr int kLastAreaRatingRange = 100;

} // namespace

IntrusivePtr<MatchmakingMonitor> MatchmakingMonitor::create() {
    auto monitor = engine::make<MatchmakingMonitor>();
    monitor->load(xml::scenesTitle::MATCHMAKING_MONITOR);
    return monitor;
}

bool MatchmakingMonitor::init() {
    _subscriptions.add(MODEL().observerOk, this, &MatchmakingMonitor::onGotResponseOk);
    _subscriptions.add(MODEL().observerMonitor, this, &MatchmakingMonitor::onGotResponse);
    scheduleUpdate();
    return NodeExt_::init();
}

// _sincePoll starts at the full interval, so the first frame already polls. It is set back to 0
// instead of reduced by the interval, so one long frame causes a single request.
void MatchmakingMonitor::update(float dt) {
    _sincePoll += dt;
    if (_sincePoll > REQUEST_FREQUENCE) {
        _sincePoll = 0;
        request();
    }
}

void MatchmakingMonitor::request() {
    const auto poll = make_request<zr::RequestMonitor>();
    poll->code = zr::MonitorEvent::matchmaking_select;
    BaseController::shared().getRequestManager().send(poll, Spinner::no);
}

// The same player can come back with every poll, so only a different id fills the dialog again.
void MatchmakingMonitor::onGotResponse(const zr::ResponseMonitorSelect* answer) {
    if (answer->user_id != _userId)
        showDialog(*answer);
}

void MatchmakingMonitor::onGotResponseOk() {
    if (_userId != 0)
        hideDialog();
}

void MatchmakingMonitor::showDialog(const zr::ResponseMonitorSelect& answer) {
    _userId = answer.user_id;
    _area = answer.area_index;
    partAt(this, "dialog").setVisible(true);
    setTextAt(this, "dialog/area", "Area: " + toStr(_area));
    setTextAt(this, "dialog/name", "Name: " + answer.name);
    setTextAt(this, "dialog/user", "User: " + toStr(_userId));
}

void MatchmakingMonitor::hideDialog() {
    _userId = _area = 0;
    partAt(this, "dialog").setVisible(false);
}

NodeExt::Callback MatchmakingMonitor::get_callback_by_description(const std::string& description) {
    if (description != "connect")
        return NodeExt_::get_callback_by_description(description);
    // The area is copied first, so the check and the search use one number even if _area changes
    // in between.
    return [this](engine::RefCounted*) {
        const int area = _area;
        // The number comes from another player's client.
        if (!zr::DataStorage::shared().area_infoes.contains(toStr(area)))
            return;
        // Comes after the check above, since addRating() looks the area up with at(), which throws
        // for an unknown one.
        addRating();
        BaseController::shared().runSearchOpponentScene(area, false, false, false);
    };
}

void MatchmakingMonitor::addRating() const {
    const auto& areas = zr::DataStorage::shared().area_infoes;
    const int lowest = areas.at(toStr(_area)).rating_to_inlock;
    const auto next = areas.find(toStr(_area + 1));
    const int highest = next != areas.end() ? next->second.rating_to_inlock : lowest + kLastAreaRatingRange;

    const auto cheat = make_request<zr::RequestCheatAddRating>();
    // The count is a difference, not the new rating, and is negative for a player above the range.
    // For a last area that opens at 1000 the range ends at 1100; with a remainder of 40 and a
    // present rating of 1250 the count is 1000 + 40 - 1250 = -210.
    cheat->count = lowest + static_cast<int>(Random::next() % (highest - lowest + 1)) - USER()->get_rating();
    BaseController::shared().getRequestManager().send(cheat, Spinner::no);
}
