/*
 * Runs a battle without a live opponent. The other side is driven by a recorded command sequence
 * while one is replaying, otherwise by an AI script. Meanwhile `send` records the player's own
 * actions with their times, and the end of the battle hands that recording to BaseController.
 * Loading must follow a fixed order: the AI is created with the level, the position macros are set
 * after it, and only then is the script parsed.
 */
#include "scenes/battle/controllers/BattleControllerOffline.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "core/runtime/Geometry.h"
#include "core/runtime/Random.h"
#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/ai/AiController.h"
#include "scenes/battle/controllers/BattleCommandAcceptor.h"
#include "scenes/battle/viewes/Camp.h"
#include "toolkit/layout/Macros.h"

namespace {

// Replaces the level's weighted choice for players up to the beginner rating.
constexpr const char* kBeginnerScript = "ini/ai/area_1_weak.sai";
/// A recording knows nothing of this player, so it cannot defend.
constexpr float kAlarmRadius = 1000;

std::string drawScript(const std::map<std::string, int>& weights) {
    long total = 0;
    for (const auto& [path, weight] : weights)
        total += weight;
    // With weights a = 1 and b = 3 the draw is 0 to 3: 0 picks a, while 1, 2 and 3 pick b. A
    // single script or a total of 0 starts at -1, which picks the first path at once. The map must
    // not be empty.
    long draw = weights.size() > 1 && total > 0 ? Random::next() % total : -1;
    for (const auto& [path, weight] : weights) {
        if ((draw -= weight) < 0)
            return path;
    }
    return weights.begin()->first;
}

} // namespace

BattleControllerOffline::BattleControllerOffline(std::shared_ptr<BattleModel> model)
    : BattleController(std::move(model)) {}

BattleControllerOffline::~BattleControllerOffline() = default;

void BattleControllerOffline::setAiScenario(IntrusivePtr<zr::GameplayCommandSequence> scenario, int id) {
    _scenario = std::move(scenario);
    _scenarioId = id;
}

void BattleControllerOffline::send(bool own, const IntrusivePtr<zr::GameplayCommand>& command) {
    // Actions of the other side are left out, so a recording holds the player's part alone.
    if (!own)
        return;
    command->time = _model->getTime();
    _recordedCommands.commands.push_back(command);
}

void BattleControllerOffline::clear() {
    BattleController::clear();
    _aiController.reset();
}

void BattleControllerOffline::loadAi(int, const pugi::xml_node& element) {
    std::map<std::string, int> weights;
    // The path is the key, so for a repeated script the last weight counts.
    for (const pugi::xml_node script : element.child("scenarios").children())
        weights[get<std::string>(script, "path")] = get<int>(script, "weight");

    _aiController = std::make_unique<AiController>(*this);
    if (!weights.empty())
        _aiController->load(USER()->get_rating() <= kLastBeginnerRating ? kBeginnerScript : drawScript(weights));
}

void BattleControllerOffline::onLoadFinished() {
    BattleController::onLoadFinished();
    // Must come before the parse, as scripts find their places through these macros.
    setScriptMacros();
    if (_aiController)
        _aiController->parse();
}

void BattleControllerOffline::setScriptMacros() {
    const Camp* own = _model->getCamp(Side::opponent);
    const Camp* players = _model->getCamp(Side::player);
    if (!own || !players)
        return;
    const auto fromOwn = _model->_map.buildPath(own->getPosition(), players->getPosition());
    const auto fromPlayers = _model->_map.buildPath(players->getPosition(), own->getPosition());
    const std::pair<const char*, Vec2> points[] = {
        {"camp_opponent_position_around", getPositionInPath(fromOwn, 300)},
        {"pre_battle_1", getPositionInPath(fromPlayers, 1000)},
        {"pre_battle_2", getPositionInPath(fromPlayers, 1000)},
        {"battle_1", getPositionInPath(fromPlayers, 300)},
        {"battle_2", getPositionInPath(fromPlayers, 300)},
    };
    for (const auto& [name, point] : points)
        xmlLoader::macros::set(name, toStr(point));
}

void BattleControllerOffline::update(float dt) {
    // A running recording takes precedence over the AI, so the two do not give orders in the same
    // update.
    if (!_model->_finished && isReplaying())
        replay(dt);
    else if (!_model->_finished && _aiController)
        _aiController->update(dt);
    BattleController::update(dt);
}

void BattleControllerOffline::replay(float dt) {
    auto& commands = _scenario->commands;
    // At most one command is applied per update, so two with the same time run in successive
    // updates. The list must not be empty, as `front` requires.
    if ((_replayTime += dt) >= commands.front()->time) {
        // The pointer is copied and the entry erased before applying, so the command stays alive
        // even if applying it clears the list.
        const auto command = commands.front();
        commands.erase(commands.begin());
        BattleCommandAcceptor::apply(*this, *command);
    }
    const Camp* camp = _model->getCamp(Side::opponent);
    if (camp && !getUnitsInRadius(camp->getPosition(), kAlarmRadius, Side::player).empty())
        breakExecuteScenario();
}

void BattleControllerOffline::breakExecuteScenario() {
    if (_scenario)
        _scenario->commands.clear();
}

void BattleControllerOffline::commandBattleFinished(Side defeated, const std::string& finishType) {
    // A second report of the end is ignored, so the result is neither counted nor sent twice.
    if (_model->_finished)
        return;
    finishBattle(defeated, finishType, _aiController ? _aiController->getScenario() : "", _scenarioId, false);

    const zr::AreaConfiguration& area = *_model->_areaConfiguration;
    BaseController::shared().requestSendScenario(_recordedCommands, area.index, area.variant,
                                                 defeated == Side::opponent,
                                                 area.left_side == toStr(Side::player) ? "left" : "right");
}
