/*
 * Runs one matchmaking search as a queue of jobs, built in init and advanced by update, which also
 * services the room link. Both init variants queue their own jobs in their own order and then
 * share start, which appends the battle jobs and subscribes to the link and to the invitation's
 * answers. Most trouble is only noted by the observers, and update turns it into an ending: lost
 * rooms first, then a refusal, then a running exit countdown. The jobs hand their results to each
 * other through the scene.
 */
#include "app/launch/search/SearchOpponentScene.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/Screens.h"
#include "app/client/realtime/RealTimeLogic.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "base/Format.h"
#include "core/device/AppHelper.h"
#include "core/runtime/BuildSettings.h"
#include "engine/app/Director.h"
#include "engine/widgets/Text.h"
#include "model/general/DataParams.h"
#include "model/matches/MatchMessages.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/UnitParametersCache.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/resources/Localization.h"
#include "tutorial/TutorialHelper.h"

namespace {

// The pause before a stranger's search starts over, so that a failing connection does not restart
// it at once.
constexpr float kRetrySeconds = 3;
constexpr float kFriendlyExitSeconds = 0.1f;
constexpr float kPollSeconds = 1;

BaseController& controller() {
    return BaseController::shared();
}

// Takes the place of a server's answer: showMatchInfo and the start report read the opponent's
// state, so one must be set even when none is requested.
void meetTrainer() {
    const auto trainer = make_intrusive<zr::ModelUser>();
    trainer->initialize(CURRENT_TIME(), "Trainer");
    MODEL().setOpponent(trainer);
}

/// Plainly, since a name may hold anything.
void setTextUnder(engine::Node* parent, const char* name, const std::string& text) {
    // A layout without this widget is passed over, so a missing label does not stop the search.
    if (auto* widget = findNodeWithName<engine::Text>(parent, name))
        widget->setString(text);
}

} // namespace

// Reports the end of a search that was left early. After a full one the flag is already cleared
// and nothing is sent.
SearchOpponentScene::~SearchOpponentScene() {
    sendMonitorEnd();
}

bool SearchOpponentScene::init(Rooms rooms, int area, bool waitForever, bool withBot) {
    _rooms = std::move(rooms);
    _area = area;
    if (!withBot)
        addRoomJobs(JobJoinRoom::Role::stranger, waitForever);
    // Comes before the bot request, which reads the variant and the sides from the configuration.
    _jobs.add(make_intrusive<JobRequestCreateAreaConfig>(*this));
    if (area == 0 || BuildSettings::shared().offline) {
        _jobs.addCallback(meetTrainer);
    } else {
        // Both requests are queued because the outcome of the wait is not known yet. Later one of
        // them fetches and the other completes at once: id 42 asks for that player's state, id 0
        // for a scenario.
        _jobs.add(make_intrusive<JobRequestOpponent>(*this));
        _jobs.add(make_intrusive<JobRequestBotScenario>(*this));
    }
    return start();
}

bool SearchOpponentScene::init(Rooms rooms, int friendId, bool master) {
    _rooms = std::move(rooms);
    _friendId = friendId;
    _inviter = master;
    // The friend's id is known from the start, so the state can be fetched before the rooms are
    // used. It has to come before the configuration, because getAreaIndex compares the progress of
    // both players.
    _jobs.add(make_intrusive<JobRequestOpponent>(*this));
    addRoomJobs(master ? JobJoinRoom::Role::inviter : JobJoinRoom::Role::invited, true);
    _jobs.add(make_intrusive<JobRequestCreateAreaConfig>(*this));
    return start();
}

void SearchOpponentScene::addRoomJobs(JobJoinRoom::Role role, bool waitForever) {
    _jobs.add(make_intrusive<JobConnect>(*_rooms));
    _jobs.addCallback([this] { showServerStateConnected(); });
    _jobs.addCallback([this] { sendMonitorStart(); });
    _jobs.add(make_intrusive<JobJoinRoom>(*_rooms, role));
    // Kept as well as queued, since isMaster, getOpponentId and the monitor's end report ask it
    // later.
    _jobs.add(_waitJob = make_intrusive<JobWaitOpponent>(*_rooms, waitForever));
}

void SearchOpponentScene::addBattleJobs() {
    // Follows the requests for the opponent, so that the report can give a name.
    _jobs.addCallback([this] { sendMonitorEnd(); });
    _jobs.addCallback([this] { showMatchInfo(); });
    _jobs.addCallback([this] { buildCache(); });
    // Kept because getBattleScene takes the finished scene from this job.
    _jobs.add(_initializeJob = make_intrusive<JobIntializeBattle>(*this));
    _jobs.add(make_intrusive<JobRunBattle>(*this));
    _jobs.addCallback([this] { showBattle(); });
}

// The shared end of both init variants. Jobs first run in update, so the subscriptions made here
// are in place before the connection is opened.
bool SearchOpponentScene::start() {
    if (!SmartScene::init())
        return false;
    addBattleJobs();
    followRooms();
    followInvitation();
    scheduleUpdate();
    load(xml::scenesSearchOpponent::SCENE);
    addToMainStack(dynamic_cast<engine::Layer*>(getChildByName("layer")));
    return true;
}

void SearchOpponentScene::followRooms() {
    _subscriptions.add(_rooms->observerConnected, this, [this] {
        setText("players_count", "players_count: " + toStr(_rooms->getCountPlayersOnline()));
        setText("connection_state",
                Localization::shared().locale(isFriendlyBattle() ? "search_opponent_caption_friendly"
                                                                 : "search_opponent_caption"));
    });
    _subscriptions.add(_rooms->observerRoomCreated, this, [this] { _roomCreated = true; });
    _subscriptions.add(_rooms->observerJoinedRoom, this,
                       [this] { setText("room_state", _roomCreated ? "room: created new" : "room: joined"); });
    _subscriptions.add(_rooms->observerRoomListUpdated, this, [this] {
        int listed = 0, free = 0;
        _rooms->getCountRooms(listed, free);
        setText("room_count", engine::format("rooms count: %d/%d", free, listed));
    });
    _subscriptions.add(_rooms->observerOpponentLeft, this, [this] {
        // The exit countdown starts with the button, not with the opponent's departure.
        controller().showMessage("friendly_battle_message_on_canceled", "button_ok", [this] {
            leaveSoon();
            leaveRoom();
        });
    });
    _subscriptions.add(_rooms->observerConnectionError, this, [this](int, const std::string&) {
        Analytics::photon_connection_error(AppHelper::hasInternetConnection());
        if (isFriendlyBattle())
            return loseRooms();
        // The flag outlives the countdown and is handed to the next search. A disconnect without
        // an error starts that search with the flag unset.
        leaveSoon();
        _fallsBackToBot = true;
    });
    _subscriptions.add(_rooms->observerDisconnected, this, [this] { isFriendlyBattle() ? loseRooms() : leaveSoon(); });
}

// These observers only store the outcome, and the next update acts on it. A later answer does not
// undo an acceptance, which giveUpWaiting needs for its choice of message.
void SearchOpponentScene::followInvitation() {
    _subscriptions.add(MODEL().observerWaitFriendlyBattle, this, [this](zr::BattleAnswer answer) {
        if (answer == zr::BattleAnswer::decline)
            _refusal = "friendly_battle_message_on_decline";
        _friendAccepted = _friendAccepted || answer == zr::BattleAnswer::accept;
    });
    _subscriptions.add(MODEL().observerAcceptBattle, this, [this](bool invitationExists) {
        if (!invitationExists)
            _refusal = "friendly_button_nessage_on_decline";
    });
    _subscriptions.add(MODEL().observerFriendlyBattle, this, [this](int, bool, bool blocked) {
        if (blocked)
            _refusal = "message_you_are_blocked";
    });
}

bool SearchOpponentScene::isMaster() const {
    // There are three grounds: this client created the room, the search has no room jobs, or the
    // wait ended with a bot. The last one covers a player who joined a room in which nobody
    // answered.
    return _roomCreated || !_waitJob || (_waitJob->isComplete() && getOpponentId() == 0);
}

int SearchOpponentScene::getOpponentId() const {
    // A friend's id holds from the start, while a stranger's appears when the wait job hears an
    // announcement.
    return isFriendlyBattle() ? _friendId : _waitJob ? _waitJob->getOpponentId() : 0;
}

int SearchOpponentScene::getAreaIndex() const {
    // With the player at area 7 and the friend at area 4, the result is 4. Without a fixed area,
    // the opponent's state must have arrived before this is called.
    return _area != kNoArea
               ? _area
               : std::min(USER()->get_current_availabled_area(), OPPONENT()->get_current_availabled_area());
}

void SearchOpponentScene::setAiScenario(IntrusivePtr<zr::GameplayCommandSequence> scenario, int id) {
    _scenario = std::move(scenario);
    _scenarioId = id;
}

// The endings are checked before the jobs, so no job moves on once the search is lost or refused.
// A running countdown also holds back both the jobs and the link.
void SearchOpponentScene::update(float dt) {
    if (_roomsLost)
        return endWithoutRooms();
    if (_refusal)
        return endWithMessage(_refusal);
    if (!_exitCountdown) {
        _jobs.update(dt);
        _rooms->service();
    } else if ((*_exitCountdown -= dt) <= 0) {
        return leave();
    }
    if (isFriendlyBattle())
        watchInvitation(dt);
}

void SearchOpponentScene::watchInvitation(float dt) {
    // Until the friend is found: an invitation that its sender has given up leaves no room to join.
    if ((_friendlyTime += dt) > zr::DataParams::TIME_FRIENDLY_BATTLE_TTL && !_waitJob->isComplete())
        return giveUpWaiting();
    // The next frame is counted in advance, so the poll goes out on the last frame before the
    // second is full. With frames of 0.25 seconds it is sent at 0.75, because 0.75 + 0.25 reaches
    // 1.
    if (_inviter && (_sincePoll += dt) + dt >= kPollSeconds) {
        _sincePoll = 0;
        controller().requestWaitAnswerFriendlyBattle(_friendId);
    }
}

void SearchOpponentScene::leaveSoon() {
    _exitCountdown = isFriendlyBattle() ? kFriendlyExitSeconds : kRetrySeconds;
}

void SearchOpponentScene::leave() {
    // The spent countdown would otherwise lead here again on every later update.
    unscheduleUpdate();
    if (isFriendlyBattle())
        controller().runTitleScene();
    else
        controller().runSearchOpponentScene(_area, false, false, _fallsBackToBot);
}

// The refusal set here makes the next update end the search, so the cancel request is not
// repeated.
void SearchOpponentScene::giveUpWaiting() {
    if (_inviter)
        controller().requestCancelFriendlyBattle(_friendId);
    // A friend who accepted and never came has most likely closed the game on the way.
    _refusal = !_inviter         ? "friendly_button_nessage_on_decline"
               : _friendAccepted ? "friendly_battle_message_not_come"
                                 : "friendly_battle_message_no_answer";
}

void SearchOpponentScene::loseRooms() {
    // An error and a disconnect can both end up here, and only the first may withdraw the
    // invitation.
    if (std::exchange(_roomsLost, true))
        return;
    // Else the friend would wait in vain: the inviter's friend could accept and look for a room that never comes, and
    // a guest's inviter would hold its room open for the rest of the minute.
    withdraw();
}

void SearchOpponentScene::withdraw() {
    if (_inviter)
        controller().requestCancelFriendlyBattle(_friendId);
    else
        controller().requestDeclineFriendlyBattle(_friendId);
}

void SearchOpponentScene::hideSearch() {
    xmlLoader::setProperty(findNodeWithName(this, "search"), xmlLoader::kVisible, "no");
}

void SearchOpponentScene::endWithoutRooms() {
    unscheduleUpdate();
    // The search is over; its panel would stand out behind the dialog's edge.
    hideSearch();
    const auto dialog = xml::scenesSearchOpponent::load_dialog_no_rooms<LayerExt>();
    // Without a dialog there would be no button to leave by, so the title is shown directly.
    if (!dialog)
        return controller().runTitleScene();
    // Its button leads to the title, and so does the back key: closed alone, it would leave a stopped search.
    dialog->setKeyBackAction([] { controller().runTitleScene(); });
    pushWindow(dialog);
}

void SearchOpponentScene::endWithMessage(const char* message) {
    unscheduleUpdate();
    // As behind the dialog without rooms; its only button leads to the title.
    hideSearch();
    controller().showMessage(message, "button_ok", [] { controller().runTitleScene(); });
}

NodeExt::Callback SearchOpponentScene::get_callback_by_description(const std::string& description) {
    // Ties the layout's description to cancel; other descriptions are left to the base class.
    if (description == "cancel_search")
        return [this](engine::RefCounted*) { cancel(); };
    return SmartScene::get_callback_by_description(description);
}

void SearchOpponentScene::cancel() {
    // Stops the jobs first, so that none of them can carry the search on while it is being left.
    unscheduleUpdate();
    // The inviter is known as such from the start, before there is a room to be the master of.
    if (isFriendlyBattle())
        withdraw();
    else if (isMaster())
        leaveRoom();
    controller().runTitleScene();
}

void SearchOpponentScene::leaveRoom() {
    _rooms->destroyRoom();
    // Serviced by hand, since update no longer does it after cancel or during the exit countdown.
    _rooms->service();
}

void SearchOpponentScene::setText(const char* name, const std::string& text) {
    setTextUnder(this, name, text);
}

void SearchOpponentScene::showServerStateConnected() {
    setText("server_state", "server: connected");
    setText("room_state", "room: find free");
}

void SearchOpponentScene::showMatchInfo() {
    hideSearch();
    xmlLoader::setProperty(findNodeWithName(this, "prepare"), xmlLoader::kVisible, "yes");
    for (const auto& [name, user] : {std::pair("player", USER()), std::pair("opponent", OPPONENT())}) {
        // Both cards hold widgets called name and rating, so these are looked up under the card
        // and not under the scene.
        engine::Node* card = findNodeWithName(this, name);
        setTextUnder(card, "name", user->profile->name);
        setTextUnder(card, "rating", toStr(user->get_rating()));
    }
}

void SearchOpponentScene::buildCache() {
    UnitParametersCache::shared().buildCache();
}

void SearchOpponentScene::refreshTimerToRunBattle(float seconds) {
    // Adding 0.9 before the cut shows a started second almost to its end: 2.5 gives 3, while 2.05
    // gives 2.
    setText("timer", toStr(static_cast<int>(seconds + 0.9f)));
}

void SearchOpponentScene::showBattle() {
    engine::Director::shared().runScene(getBattleScene());
    // A friendly search leaves the area at -1, so it does not start the tutorial.
    if (_area == 0)
        TutorialHelper::shared().launch("trainer_camp");
}

void SearchOpponentScene::sendMonitor(zr::MonitorEvent code, const std::string& info) const {
    const auto request = make_request<zr::RequestMonitor>();
    request->code = code;
    request->area_index = _area;
    request->info = "Area index: " + toStr(_area) + info;
    controller().getRequestManager().send(request, Spinner::no);
}

void SearchOpponentScene::sendMonitorStart() {
    _monitorStarted = true;
    sendMonitor(zr::MonitorEvent::matchmaking_start, "");
}

void SearchOpponentScene::sendMonitorEnd() {
    // Called by the battle jobs and by the destructor, but reports once for each start. A set flag
    // also means that the room jobs were queued, so the wait job below exists.
    if (!std::exchange(_monitorStarted, false))
        return;
    // A search that is left early may have found somebody whose state has not arrived.
    const int opponentId = _waitJob->getOpponentId();
    const std::string name = OPPONENT() ? OPPONENT()->profile->name : "";
    const std::string whom =
        opponentId > 0 ? engine::format("Opponent : %s(%d)", name.c_str(), opponentId) : "With bot";
    // With area 3, opponent Ann, id 42 and a wait of 5 seconds, the full text is "Area index: 3.
    // Opponent : Ann(42). Waiting time: 5".
    sendMonitor(zr::MonitorEvent::matchmaking_end,
                engine::format(". %s. Waiting time: %d", whom.c_str(), _waitJob->getWaitDuration()));
}
