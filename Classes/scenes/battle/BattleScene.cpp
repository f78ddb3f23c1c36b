/*
 * Builds a battle from a layout and then drives it frame by frame. init lets the controller load
 * the area, loads the layout, finds the widgets in the node tree and gives them the same
 * controller. From then on update steps the controller before the widgets, and visit moves the
 * interface nodes that follow the world just before drawing. _worldUiNodes is the list shared by
 * the calls that add, move and remove such nodes. At the end openBattleResultWindow starts a
 * pause, after which showResult opens the window.
 */
#include "scenes/battle/BattleScene.h"

#include "app/client/Model.h"
#include "core/runtime/Exception.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/app/Director.h"
#include "model/player/ModelUser.h"
#include "model/units/DataUnit.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/DeveloperKeys.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/ui/MenuUnit.h"
#include "scenes/battle/ui/MiniMap.h"
#include "scenes/battle/ui/WidgetAbilities.h"
#include "scenes/battle/ui/WidgetDamaged.h"
#include "scenes/battle/ui/WidgetHero.h"
#include "scenes/battle/ui/WidgetNoConnection.h"
#include "scenes/battle/ui/WidgetScore.h"
#include "scenes/battle/ui/WidgetVictory.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/windows/BattleResultLayer.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/layout/xmlLoader.h"

#include <algorithm>

namespace {

constexpr float kGlideToCampTime = 0.5f;
constexpr float kResultDelay = 2;
// The server does not tell what the battle did to the opponent's rating.
constexpr int kShownOpponentGain = 20;
constexpr int kShownOpponentLoss = -10;

// Depth-first, with the node itself tested before its children, so the first match in child order
// wins.
template <class T>
T* findFirstOfKind(engine::Node& node) {
    if (auto* self = dynamic_cast<T*>(&node))
        return self;
    for (const auto& child : node.getChildren()) {
        if (T* found = findFirstOfKind<T>(*child))
            return found;
    }
    return nullptr;
}

} // namespace

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() {
    // The time scale belongs to the shared scheduler, so a speed set with the developer keys would
    // otherwise outlast the battle.
    engine::Director::shared().scheduler().setTimeScale(1);
    // The controller is shared and may outlive the scene, so its pointer back is cleared. There is
    // no controller yet if the base init failed.
    if (_controller)
        _controller->setScene(nullptr);
}

bool BattleScene::init(const IntrusivePtr<zr::AreaConfiguration>& configuration,
                       std::shared_ptr<BattleController> controller) {
    if (!SmartScene::init())
        return false;
    _controller = std::move(controller);
    _controller->setScene(this);
    // _layer and _interface are still null here, so the view methods that go through them must not
    // be called during loading.
    _controller->loadArea(configuration);

    xmlLoader::macros::set("hero", USER()->selected_hero->name);
    xmlLoader::macros::set("area_index", toStr(configuration->index));
    load(xml::scenesBattle::SCENE);
    connectWidgets();
    addToMainStack(_layer);
    addToMainStack(_interface);
    createCheats();
    scheduleUpdate();

    // Ratings as they stood before the battle; showResult subtracts the player's from the later
    // value to get the change.
    _startRating = USER()->get_rating();
    _opponentStartRating = OPPONENT()->get_rating();
    return true;
}

// Searches from the scene down, so it finds a widget only after the layout is loaded. Callers use
// the result unchecked, hence the assertion.
template <class T>
T* BattleScene::connectExtension() {
    T* const extension = findFirstOfKind<T>(*this);
    ASSERT(extension);
    return extension;
}

void BattleScene::connectWidgets() {
    _layer = connectExtension<BattleLayer>();
    _interface = connectExtension<BattleInterface>();
    auto* hero = connectExtension<WidgetHero>();
    auto* damaged = connectExtension<WidgetDamaged>();
    auto* victory = connectExtension<WidgetVictory>();
    auto* miniMap = connectExtension<MiniMap>();

    for (BattleLink* link : std::initializer_list<BattleLink*>{
             _layer, _interface, connectExtension<WidgetScore>(), hero, connectExtension<WidgetAbilities>(), damaged,
             victory, miniMap, connectExtension<WidgetNoConnection>()})
        link->setController(_controller);
    // This is the order of the steps in safeUpdate, with the interface and the world after the
    // other widgets. The score, abilities and connection widgets get a controller but no step from
    // here.
    _updatedWidgets = {hero, miniMap, victory, damaged, _interface, _layer};
}

void BattleScene::createCheats() {
    addListener(makeDeveloperKeys(*this));
}

NodeExt::Callback BattleScene::get_callback_by_description(const std::string& description) {
    if (description == "hide_interface")
        return [this](auto*) { _interface->setVisible(!_interface->isVisible()); };
    return SmartScene::get_callback_by_description(description);
}

void BattleScene::update(float dt) {
    _controller->runGuarded([this, dt] { safeUpdate(dt); });
}

void BattleScene::safeUpdate(float dt) {
    // Only the battle's step is capped: after a frame of 0.2 s the battle moves on by about 0.067
    // s, while the widgets below get the full 0.2 s.
    _controller->update(std::min(dt, kLongestStep));
    for (const NodePtr& widget : _updatedWidgets)
        widget->update(dt);
}

void BattleScene::visit(engine::Renderer& renderer, const engine::DrawContext& parent) {
    // A node that has left its parent is dropped here, which also releases the list's reference to
    // its anchor.
    std::erase_if(_worldUiNodes, [](const WorldUiNode& entry) { return !entry.node->getParent(); });
    for (const WorldUiNode& entry : _worldUiNodes)
        setPositionToUiNode(entry);
    SmartScene::visit(renderer, parent);
}

void BattleScene::openBattleResultWindow(const zr::Rewards& rewards, Side defeated) {
    // A menu left open would stand beside the window, and one opened during the pause would come up over it.
    _resultComing = true;
    if (_menu)
        _menu->close();
    // The callback copies the rewards, because the reference need not stay valid until the pause
    // is over.
    runAction(engine::sequence(
        {engine::delay(kResultDelay), engine::call([this, rewards, defeated] { showResult(rewards, defeated); })}));
    // The glide takes 0.5 s of the 2 s pause, so the camera arrives before the window opens.
    for (const auto& camp : _controller->getModel()._camps) {
        if (camp->getSide() == defeated)
            _layer->centerCamera(camp->getPosition(), kGlideToCampTime);
    }
}

void BattleScene::showResult(const zr::Rewards& rewards, Side defeated) {
    using Layouts = xml::scenesBattleWindowsResult;
    const auto window =
        xmlLoader::load_node<BattleResultLayer>(defeated == Side::opponent ? Layouts::VICTORY : Layouts::DEFEAT);
    if (!window)
        return;
    const int area = _controller->getModel()._areaConfiguration->index;
    window->setRewards(rewards);
    window->setDefeatSide(defeated);
    window->setAreaIndex(area);

    // Read only now: the new rating arrives after the rewards that started the pause.
    const int change = USER()->get_rating() - _startRating;
    const int opponentChange = defeated == Side::player ? kShownOpponentGain : kShownOpponentLoss;
    // A rating of 1000 at the start and 1025 now is passed as 1000 and 25. A friendly battle
    // passes 0 for both sides.
    window->showPlayerInfo(Side::player, _startRating, _friendly ? 0 : change);
    window->showPlayerInfo(Side::opponent, _opponentStartRating, _friendly ? 0 : opponentChange);
    window->showDoubleReward(!_friendly && area > 0);
    pushLayer(window, true, false, false);
}

void BattleScene::openUnitMenu(const UnitMenuRequest& request) {
    if (_resultComing)
        return;
    // In the training camp a tap elsewhere leaves a menu open, and they would pile up.
    if (_menu)
        _menu->close();
    _menu = make_intrusive<MenuUnit>();
    _menu->init(request.units, request.mode);
    _menu->load(request.layout);
    _menu->setController(_controller);
    // If both are given, the barracks wins over the slot. The chosen one becomes the anchor, so
    // the menu follows it but keeps its own size when the world zooms.
    if (request.barracks) {
        _menu->setParentUnit(request.barracks);
        addUiNodeInWorld(_menu, request.barracks, true);
    } else {
        _menu->setTurretSlotView(request.slot);
        addUiNodeInWorld(_menu, request.slot, true);
    }
}

void BattleScene::addObjectToWorld(const NodePtr& node, int zOffset) {
    _layer->addObjectToWorld(node, zOffset);
}

void BattleScene::addUnderObjects(const NodePtr& node) {
    _layer->addUnderObjects(node);
}

bool BattleScene::isPointHidenByFog(engine::Vec2 point) const {
    return _layer->isPointHidenByFog(point);
}

engine::Vec2 BattleScene::convertWorldPointToScreen(engine::Vec2 point) const {
    return _layer->convertWorldPointToScreen(point);
}

// For a node already listed this changes the entry instead of adding a second one, and puts the
// node back on the interface if it was taken off. The new point takes effect at the next visit.
void BattleScene::addUiNodeInWorld(const NodePtr& node, engine::Vec2 point, bool keepScale) {
    const auto entry = findUiNode(node.get());
    if (entry == _worldUiNodes.end())
        return appendUiNode({node, nullptr, point, keepScale});
    entry->point = point;
    entry->keepScale = keepScale;
    if (!node->getParent())
        _interface->addChild(node);
}

// Appends without looking for an existing entry, unlike the overload for a point. The entry holds
// a reference to the anchor, so its position can be read even after it has left the world.
void BattleScene::addUiNodeInWorld(const NodePtr& node, engine::Node* anchor, bool keepScale) {
    appendUiNode({node, anchor, {}, keepScale});
}

// Moves the node at once rather than at the next visit. A node that is not listed is ignored.
void BattleScene::updateUiNodePosition(engine::Node* node, engine::Vec2 point) {
    if (const auto entry = findUiNode(node); entry != _worldUiNodes.end()) {
        entry->point = point;
        setPositionToUiNode(*entry);
    }
}

void BattleScene::removeUiNode(engine::Node* node) {
    if (const auto entry = findUiNode(node); entry != _worldUiNodes.end()) {
        // The list may hold the last reference, so this copy keeps the node alive between the
        // erase and its removal from the parent.
        const NodePtr held = entry->node;
        _worldUiNodes.erase(entry);
        held->removeFromParent();
    }
}

std::vector<BattleScene::WorldUiNode>::iterator BattleScene::findUiNode(const engine::Node* node) {
    return std::ranges::find_if(_worldUiNodes, [node](const WorldUiNode& entry) { return entry.node == node; });
}

void BattleScene::appendUiNode(WorldUiNode entry) {
    _interface->addChild(entry.node);
    setPositionToUiNode(entry);
    _worldUiNodes.push_back(std::move(entry));
}

// An anchor takes precedence over the stored point. Without keepScale the node's own scale is
// overwritten on every visit.
void BattleScene::setPositionToUiNode(const WorldUiNode& entry) const {
    entry.node->setPosition(convertWorldPointToScreen(entry.anchor ? entry.anchor->getPosition() : entry.point));
    if (!entry.keepScale)
        entry.node->setScale(_layer->getWorldScale());
}
