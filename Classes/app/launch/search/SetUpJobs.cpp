/*
 * Brings a search from a known opponent to a started battle. The jobs pass their results on
 * through the search scene, and a request that does not suit the kind of opponent completes at
 * once, so one queue serves humans and bots. Against a human, two clients run these jobs side by
 * side and meet through custom events: the master sends CONFIG, both send READY_TO_BATTLE, and the
 * master's TO_BATTLE releases the guest.
 */
#include "app/launch/search/SetUpJobs.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/realtime/RealTimeLogic.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManager.h"
#include "app/launch/search/SearchOpponentScene.h"
#include "base/Log.h"
#include "core/runtime/Random.h"
#include "model/DataStorage.h"
#include "model/framework/Factory.h"
#include "model/matches/MatchMessages.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleControllerOffline.h"
#include "scenes/battle/controllers/BattleControllerOnline.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/Documents.h"

namespace {

void send(IntrusivePtr<zr::Request> request) {
    BaseController::shared().getRequestManager().send(std::move(request), Spinner::no);
}

long countVariants(const zr::DataAreaInfo& area) {
    const auto level = xmlLoader::loadDoc(area.pathToXml);
    const auto variants = level->document_element().child("variants").children();
    return std::distance(variants.begin(), variants.end());
}

} // namespace

void JobRequestCreateAreaConfig::execute() {
    const bool online = _search.getOpponentId() > 0;
    // The guest makes no configuration of its own, so one that the master has already sent is not
    // overwritten here.
    if (online && !_search.isMaster())
        return complete();

    const auto configuration = make_intrusive<zr::AreaConfiguration>();
    configuration->index = _search.getAreaIndex();
    const auto& area = *zr::DataStorage::shared().get<zr::DataAreaInfo>(toStr(configuration->index));
    // With 3 variants a draw of 8 gives index 2. Below two there is nothing to choose, and the
    // check also keeps a count of 0 out of the remainder.
    if (const long variants = countVariants(area); variants >= 2)
        configuration->variant = static_cast<int>(Random::next() % variants);
    configuration->master = true;
    configuration->battle_id = _search.getBattleId();

    // Online the master always takes the left, and the guest swaps the sides on arrival. Against a
    // bot, an odd draw puts the player on the right if the area allows it.
    const Side left = !online && area.can_switch_side && Random::next() % 2 == 1 ? Side::opponent : Side::player;
    configuration->left_side = toStr(left);
    configuration->right_side = toStr(oppositionOf(left));
    _search.setAreaConfig(configuration);
    complete();
}

void JobRequestOpponent::execute() {
    if (_search.getOpponentId() < 1)
        return complete();
    _subscriptions.add(MODEL().observerOpponent, this, [this](zr::ResponseOpponent* answer) {
        // Stored before complete, which lets the queue move on.
        _search.setBattleId(answer->battle_unical_id);
        complete();
    });
    const auto request = make_request<zr::RequestOpponentUser>();
    request->opponent_id = _search.getOpponentId();
    send(request);
}

void JobRequestBotScenario::execute() {
    if (_search.getOpponentId() != 0)
        return complete();
    _subscriptions.add(MODEL().observerScenario, this, [this](zr::ResponseScenario* answer) {
        _search.setAiScenario(dynamic_pointer_cast<zr::GameplayCommandSequence>(answer->ai_commands), answer->id);
        _search.setBattleId(answer->battle_unical_id);
        complete();
    });
    const auto request = make_request<zr::RequestScenario>();
    // The variant and the side come from the configuration, so the job that creates it must have
    // run before this one.
    request->area_index = _search.getAreaIndex();
    request->area_variant = _search.getAreaConfig()->variant;
    // This is the bot's side. With the player on the left, right_side holds the opponent and the
    // request says "right".
    request->side = _search.getAreaConfig()->right_side != toStr(Side::player) ? "right" : "left";
    send(request);
}

JobIntializeBattle::JobIntializeBattle(SearchOpponentScene& search) : SearchJob(search) {
    _subscriptions.add(search.getRooms()->observerCustomEvent, this, &JobIntializeBattle::onEvent);
}

JobIntializeBattle::~JobIntializeBattle() = default;

void JobIntializeBattle::execute() {
    // The master sends and builds in one go. A guest builds here only if the configuration came
    // early; otherwise onEvent builds when it arrives.
    if (_search.isMaster())
        sendConfig();
    if (_search.isMaster() || !_awaitsConfiguration)
        initializeBattle();
}

void JobIntializeBattle::sendConfig() {
    _search.getRooms()->sendCustom(zr::PhotonEvent::CONFIG, _search.getAreaConfig());
}

void JobIntializeBattle::onEvent(int code, const std::string& text) {
    // A master keeps its own configuration, whatever arrives.
    const bool expected = code == zr::PhotonEvent::CONFIG && !_search.isMaster();
    const auto configuration = expected ? zr::Factory::shared().create_command<zr::AreaConfiguration>(text) : nullptr;
    if (!configuration)
        return;
    // The sender describes the field from its own view. Its left player and right opponent become
    // a left opponent and a right player here, so both clients agree on who stands where.
    std::swap(configuration->left_side, configuration->right_side);
    _search.setAreaConfig(configuration);
    _awaitsConfiguration = false;
    // Before this job's turn the opponent's state may still be on its way, so the configuration is
    // only stored and execute builds from it later.
    if (isStarted())
        initializeBattle();
}

void JobIntializeBattle::initializeBattle() {
    try {
        // An exception leaves the scene empty, and so ends the same way as an init that returns
        // false.
        _battleScene = buildBattleScene();
    } catch (const std::exception& error) {
        engine::log("Cannot set the battle up: %s", error.what());
    }
    if (_battleScene)
        complete();
    else
        BaseController::shared().runTitleScene();
}

IntrusivePtr<BattleScene> JobIntializeBattle::buildBattleScene() const {
    const auto model = std::make_shared<BattleModel>();
    std::shared_ptr<BattleController> controller;
    // A human is played over the room link, a bot from the scenario that was fetched earlier. The
    // scenario has to be set before the scene is initialized with the controller.
    if (_search.getOpponentId() > 0) {
        controller = std::make_shared<BattleControllerOnline>(model, _search.getRooms());
    } else {
        const auto bot = std::make_shared<BattleControllerOffline>(model);
        bot->setAiScenario(_search.getAiScenario(), _search.getScenarionId());
        controller = bot;
    }
    const auto scene = make_intrusive<BattleScene>();
    scene->setIsFriendlyBattle(_search.isFriendlyBattle());
    return scene->init(_search.getAreaConfig(), controller) ? scene : nullptr;
}

JobRunBattle::JobRunBattle(SearchOpponentScene& search) : SearchJob(search) {
    // The other player may be ready before this job has started, so that is remembered. The master
    // counts only after the guest's ready, which the guest sends from execute, so TO_BATTLE should
    // find the guest's job started.
    _subscriptions.add(search.getRooms()->observerCustomEvent, this, [this](int code, const std::string&) {
        if (code == zr::PhotonEvent::READY_TO_BATTLE)
            _countingDown = true;
        else if (code == zr::PhotonEvent::TO_BATTLE && isStarted())
            runBattle();
    });
}

void JobRunBattle::execute() {
    if (_search.getOpponentId() > 0)
        sendReady();
    else
        _countingDown = true;
}

void JobRunBattle::update(float dt) {
    // A spent countdown ends here. The guest then rests at zero until TO_BATTLE arrives.
    if (!_countingDown || _countdown <= 0 || isComplete())
        return;
    if ((_countdown -= dt) > 0) {
        _search.refreshTimerToRunBattle(_countdown);
    } else if (_search.isMaster()) {
        // The guest is told first, since runBattle completes the job and lets the search go on to
        // show the battle.
        sendToBattle();
        runBattle();
    }
}

void JobRunBattle::sendReady() {
    _search.getRooms()->sendCustom(zr::PhotonEvent::READY_TO_BATTLE, nullptr);
}

void JobRunBattle::sendToBattle() {
    _search.getRooms()->sendCustom(zr::PhotonEvent::TO_BATTLE, nullptr);
}

// Reached from the master's countdown or from the guest's TO_BATTLE event. Completing comes last,
// because the callback queued after this job replaces the scene.
void JobRunBattle::runBattle() {
    const auto request = make_request<zr::RequestStartBattle>();
    request->area_index = _search.getAreaIndex();
    request->is_friendly = _search.isFriendlyBattle();
    send(request);
    reportStart();
    complete();
}

void JobRunBattle::reportStart() const {
    const zr::ModelUser& player = *USER();
    const zr::AreaConfiguration& area = *_search.getAreaConfig();
    // Without a card for the selected hero, the report gives level 0.
    const zr::ModelUnit* hero = player.system_cards->find_card(player.selected_hero);
    Analytics::gameplay_battle_start(
        player.get_rating(), OPPONENT()->get_rating(), _search.getOpponentId() != 0 ? "player" : "bot", area.index,
        player.selected_hero->name, hero ? hero->get_level() : 0, player.get_technology_tree_level(), area.battle_id);

    std::array<std::string, 3> abilities;
    for (int index = 0; index < std::ssize(abilities); ++index) {
        // An empty slot leaves an empty string, so the other abilities keep their positions in the
        // report.
        if (const zr::ModelAbilitySlot* slot = player.system_abilities->find_slot(index))
            abilities[index] = slot->data->name;
    }
    Analytics::gameplay_battle_start_selected_abilities(area.battle_id, abilities);
}
