/*
 * Reports battles to the server: the result, a recording for bots to replay, units created and
 * killed, and claims of achievement rewards. Finishing a battle subscribes to the rewards first,
 * then sends the result, and the answer opens the result window on the running scene. The same
 * call feeds analytics and the win and loss counters kept on the device. Recordings pass through
 * XML, where the object ids of the two sides trade places before sending.
 */
#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/WindowRoles.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/UserData.h"
#include "engine/app/Director.h"
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "model/battle/GameplayCommands.h"
#include "model/framework/Factory.h"
#include "services/analytics/Analytics.h"

#include <pugixml.hpp>

namespace {

// One side's objects are numbered from here, the other's from twice as much.
constexpr int kIdsOfOneSide = 10000;

// Walks the element and its descendants, changing attributes whatever their names. With 10000 ids
// a side, 10007 becomes 20007 and 20007 becomes 10007, so a second pass would restore the
// original. Values below 10000 or from 30000 up stay. Comparing the text with the number again
// keeps out strings that merely begin with digits, such as "10007_a".
void swapIds(const pugi::xml_node& element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const int id = attribute.as_int();
        if (id >= kIdsOfOneSide && id < 3 * kIdsOfOneSide && toStr(id) == attribute.value())
            attribute = id < 2 * kIdsOfOneSide ? id + kIdsOfOneSide : id - kIdsOfOneSide;
    }
    for (const pugi::xml_node& child : element.children())
        swapIds(child);
}

/// The recording as a bot replays it, from the other side.
IntrusivePtr<zr::GameplayCommandSequence> withSidesSwapped(const zr::GameplayCommandSequence& recording) {
    // The swap works on this serialized copy, so the caller's recording keeps its own ids.
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child(zr::GameplayCommandSequence::TYPE);
    recording.serialize(root);
    swapIds(root);
    return zr::Factory::shared().create_command<zr::GameplayCommandSequence>(root);
}

} // namespace

void BaseController::requestFinishBattle(int area, Side defeated, int matchLength, const std::string& endingType,
                                         const std::string& opponentType, const std::string& battleId, int timeLeft,
                                         bool hadRadar, int scenarioId, bool friendly) {
    // Leaves before the observer is added and the counters are written, so a repeated call while
    // the first is pending counts nothing twice.
    if (_requests->hasRequest<zr::RequestFinishBattle>())
        return;
    // The result window opens only on the answer, so from here on the player must hear of a lost connection.
    _ignoreWebServerDisconnect = false;
    // Added before the send, so the rewards cannot arrive with nobody listening. It serves one
    // answer and then removes itself; otherwise the next rewards would open a result window with
    // this battle's `defeated`.
    _model->observerRewards.add(this, [this, defeated](const zr::Rewards& rewards) {
        if (auto* scene = dynamic_cast<IBattleResultScene*>(engine::Director::shared().getRunningScene()))
            scene->openBattleResultWindow(rewards, defeated);
        _model->observerRewards.remove(this);
    });

    const auto request = make_request<zr::RequestFinishBattle>();
    // A draw is sent as not won, since the opponent was not defeated either.
    request->is_winner = defeated == Side::opponent;
    request->area_index = area;
    request->time = matchLength;
    request->left_time = timeLeft;
    request->has_radar = hadRadar;
    request->scenario_id = scenarioId;
    request->is_friendly = friendly;
    _requests->send(request, Spinner::yes);

    // An empty opponent type is reported as "player".
    Analytics::gameplay_battle_finish(area, opponentType.empty() ? "player" : opponentType, request->is_winner,
                                      matchLength, endingType, battleId);
    // A draw counts as a victory here; only the rate-us window reads these.
    const std::string counter = defeated == Side::player ? "defeats" : "victories";
    UserData::shared().write(counter, UserData::shared().get<int>(counter) + 1);
}

// Goes out without the spinner and without a test for a pending request, so it neither covers the
// screen nor waits for an earlier one.
void BaseController::requestSendScenario(const zr::GameplayCommandSequence& recording, int area, int variant, bool won,
                                         const std::string& side) {
    const auto request = make_request<zr::RequestSendScenario>();
    request->area_index = area;
    request->area_variant = variant;
    request->side = side;
    request->is_win = won;
    request->player_commands = withSidesSwapped(recording);
    _requests->send(request, Spinner::no);
}

void BaseController::requestInfoCreateUnitInBattle(const std::string& unitName) {
    const auto request = make_request<zr::RequestAchievementTaskCreateUnitInBattle>();
    request->unit_name = unitName;
    _requests->send(request, Spinner::no);
}

void BaseController::requestInfoKillUnitInBattle(const std::string& unitName) {
    const auto request = make_request<zr::RequestAchievementTaskKillUnitInBattle>();
    request->unit_name = unitName;
    _requests->send(request, Spinner::no);
}

void BaseController::requestAchievementClaimReward(const std::string& achievementName) {
    const auto* achievement = zr::DataStorage::shared().get<zr::DataAchievement>(achievementName);
    // Both tests come before the send: a second tap while a claim is pending, or a reward that
    // cannot be claimed yet, is dropped silently.
    if (!_requests->hasRequest<zr::RequestAchievementClaimReward>() &&
        USER()->system_achievements->can_claim_reward(USER(), achievement))
        _requests->send(make_request_about<zr::RequestAchievementClaimReward>(achievement), Spinner::no);
}
