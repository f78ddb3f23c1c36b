/*
 * Puts a battle's world on the screen and keeps it in step with the model. onLoaded finds the
 * parts of the layout, then setController subscribes to the model and builds the map, the fogged
 * ground, the objects and the opening camera; later changes arrive through the observers. The
 * parts are raw pointers into the node tree, so onLoaded has to run before setController, and
 * buildMap before whatever asks for the world's size. Once connected, update settles whether
 * touches may scroll, and draw renders anew what the player sees through the fog.
 */
#include "scenes/battle/BattleLayer.h"

#include "engine/app/Director.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/FogOfWar.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/ui/GoalArrowNode.h"
#include "scenes/battle/ui/TargetMarker.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/widgets/ScrollLayer.h"

using engine::Vec2;

namespace {

// The large negative offset puts turret slots behind the units, and the large positive one below
// puts the target marker in front.
constexpr int kSlotZOffset = -100000;
constexpr int kTargetMarkerZOffset = 9999;

constexpr float kLeastUnitSight = 400;
constexpr float kCampSight = 500;
/// What is seen of the camps before the first frame is drawn.
constexpr float kOpeningSight = 300;

/// The land under the fog is a little blurred, and fits the smallest texture limit.
constexpr float kFoggedGroundPixels = 2048;
/// Shrunk further in one go, a picture turns grainy.
constexpr float kGreatestReduction = 3;

// The larger of the two radii, so a unit sees whatever it can notice or hit. The values are looked
// up for the player's side whatever side the unit is on, so callers check the side first.
float reachOf(const Unit& unit) {
    using Parameter = zr::UpgradedTechnologyParameter;
    const UnitParametersCache& parameters = UnitParametersCache::shared();
    return std::max(parameters.get(Side::player, unit.getData(), Parameter::aggr_radius),
                    parameters.get(Side::player, unit.getData(), Parameter::attack_radius));
}

} // namespace

void BattleLayer::onLoaded() {
    LayerExt::onLoaded();
    _scroll = &partAt<ScrollLayer>(this, "scroll");
    _under = &partAt(_scroll, "under");
    _objects = &partAt(_scroll, "objects");
    _fog = &partAt<FogOfWar>(_scroll, "fog");
    // Touches stay off until the first update, which turns them on unless the camera has been
    // fixed meanwhile.
    enableScrolling(false);
}

NodeExt::Callback BattleLayer::get_callback_by_description(const std::string& description) {
    // An empty description gets a callback that does nothing, and the base class is not asked
    // about it.
    if (description.empty())
        return [](auto*) {};
    return LayerExt::get_callback_by_description(description);
}

void BattleLayer::setController(const std::shared_ptr<BattleController>& controller) {
    // The link comes first, because model() and input() below work through it.
    BattleLink::setController(controller);
    BattleModel& battle = model();
    // The observers report only what comes later; the loops below add what the model already
    // holds.
    _subscriptions.add(battle.observerUnitAdded, this, &BattleLayer::addUnit);
    _subscriptions.add(battle.observerCampAdded, this, &BattleLayer::addUnit);
    _subscriptions.add(battle.observerUnitRemoved, this, &BattleLayer::onUnitRemoved);
    _subscriptions.add(battle.observerCampRemoved, this, &BattleLayer::onCampRemoved);
    _subscriptions.add(battle.observerTargetChanged, this, &BattleLayer::onTargetChanged);

    // Sets _map, which getWorldSize reads, so it has to precede paintFog and the centring of the
    // camera.
    buildMap();
    paintFog();
    for (const auto& unit : battle._units.items)
        addUnit(unit.get());
    for (const auto& slot : battle._turretSlots)
        addTurretSlot(slot.get());
    for (const auto& decoration : battle._decorations)
        _objects->addChild(decoration);

    for (const auto& camp : battle._camps) {
        if (camp->getSide() == Side::opponent) {
            addGoalArrow(*camp);
        } else {
            _fog->see(camp->getPosition(), kOpeningSight);
            // A zero duration, because this is the opening view and not a movement. With several
            // camps that are not the opponent's, the last one decides where the camera starts.
            centerCamera(camp->getPosition(), 0);
        }
    }
}

void BattleLayer::buildMap() {
    const NodePtr map = xmlLoader::load_node(model()._background);
    // An empty size is refused as well, since zoomIn and paintFog divide by it.
    if (!map || map->getContentSize() == engine::Size())
        throw Exception("Cannot load the background \"" + model()._background + '"');
    _map = map.get();
    _map->setAnchor({});
    // The scroll's child list keeps the map alive after the local pointer is gone; _map only
    // refers to it.
    _scroll->addChild(map);

    const engine::Size size = getWorldSize();
    _scroll->setContent(size);
    _fog->setWorldSize(size);
    zoomIn();
}

void BattleLayer::zoomIn() {
    // A small map has to fill even the widest screen.
    const engine::Size view = _scroll->getContentSize();
    const engine::Size size = getWorldSize();
    // The largest of the three wins, so neither side of the view shows past the map. With a
    // greatest scale of 1, a view of 2400 by 1000 and a map of 2000 by 1000 the candidates are 1,
    // 1.2 and 1, which gives 1.2.
    const float zoom = std::max({_scroll->getMaxScale(), view.width / size.width, view.height / size.height});
    _scroll->setMaxScale(zoom);
    _scroll->setScroll(zoom, _scroll->getPosition());
    // The node itself would take the zoom only at its first update, and the set-up converts points through it before.
    _scroll->setScale(zoom);
}

void BattleLayer::paintFog() {
    const engine::Size size = getWorldSize();
    // The longer side becomes 2048 pixels and the other keeps the proportion: a world of 4096 by
    // 2048 is halved to 2048 by 1024. A smaller world is enlarged in the same way.
    const auto ground = drawGround(size * (kFoggedGroundPixels / std::max(size.width, size.height)));
    // The player knows where the camps and capture points are, though not what has become of them.
    for (const auto& unit : model()._units.items) {
        if (unit->getComponentCaptured() || dynamic_cast<Camp*>(unit.get()))
            drawInto(*ground, *unit);
    }
    _fog->setGround(*ground);
}

// Shrinks the map in steps, by drawing a picture twice as large first and halving it. For a world
// 8000 wide and a picture of 1000, the calls go to 2000 and then 4000, where 8000 is within three
// times the width and the map is drawn directly. Only widths are compared, so the picture should
// have the world's proportions, and its width must be positive for the doubling to reach the
// bound.
IntrusivePtr<engine::RenderTexture> BattleLayer::drawGround(engine::Size pixels) const {
    auto picture = engine::make<engine::RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    picture->clear({0, 0, 0, 1});
    if (getWorldSize().width <= kGreatestReduction * pixels.width) {
        drawInto(*picture, *_map);
    } else {
        const auto larger = drawGround(pixels * 2);
        larger->getSprite()->setAnchor({});
        // Stretched to the world's size, the larger picture can go through drawInto exactly as the
        // map does.
        larger->getSprite()->setContentSize(getWorldSize());
        drawInto(*picture, *larger);
    }
    return picture;
}

// Scales world units to the picture's pixels, so a node lands where it stands on the map: at 2048
// pixels for a world of 4096, x = 1000 is drawn at 500. The transform is passed in explicitly, so
// the camera's zoom and scroll play no part.
void BattleLayer::drawInto(engine::RenderTexture& picture, engine::Node& node) const {
    const engine::Size pixels = picture.getTexture()->getSize();
    const engine::Size size = getWorldSize();
    picture.begin();
    node.visit(engine::Director::shared().renderer(),
               {engine::Transform::scaling(pixels.width / size.width, pixels.height / size.height), {}});
    picture.end();
}

void BattleLayer::addGoalArrow(const Camp& camp) {
    const auto arrow = xml::scenesBattleUi::load_goal_arrow<GoalArrowNode>();
    // Without its layout the arrow is left out and the battle goes on; onCampRemoved copes with a
    // camp that has none.
    if (!arrow)
        return;
    arrow->setController(getController());
    arrow->setGoalPosition(camp.getPosition());
    input().addChild(arrow);
    // The camp's address serves only as a key for finding the arrow again.
    _goalArrows[&camp] = arrow;
}

void BattleLayer::addObjectToWorld(const NodePtr& node, int zOffset) {
    changeZ(node.get(), zOffset);
    _objects->addChild(node);
}

void BattleLayer::changeZ(engine::Node* node, int zOffset) {
    BattleView::changeZ(node, zOffset);
}

void BattleLayer::addTurretSlot(TurretSlotView* slot) {
    addObjectToWorld(slot, kSlotZOffset);
}

void BattleLayer::addUnit(Unit* unit) {
    // Takes and ignores whatever arguments the observer sends, so the same code serves the first
    // call and later moves.
    const auto updateDepth = [unit](auto&&...) { changeZ(unit, unit->getAdditionalLocalZOrder()); };
    updateDepth();
    // A unit may already hang here, and must not be added twice.
    if (unit->getParent() != _objects)
        _objects->addChild(unit);
    // The callback needs only the unit, and dies with it.
    if (const auto& move = unit->getComponentMove())
        move->observerPositionChanged.add(this, updateDepth);
}

// Leaves a fading patch of sight where the player's unit stood, instead of letting the fog close
// at once.
void BattleLayer::onUnitRemoved(Unit* unit) {
    if (unit->getSide() == Side::player)
        _fog->addFadeOutPoint(unit->getPosition(), reachOf(*unit));
}

void BattleLayer::onCampRemoved(Camp* camp) {
    // Extracting a missing key gives an empty handle, so camps without an arrow pass through
    // harmlessly.
    if (const auto arrow = _goalArrows.extract(camp))
        arrow.mapped()->removeFromParent();
}

void BattleLayer::onTargetChanged(const std::weak_ptr<ComponentTargetable>& target) {
    // The field is cleared first, while the local pointer holds the old marker until it has been
    // removed.
    if (const NodePtr previous = std::exchange(_targetMarker, nullptr))
        previous->removeFromParent();
    // An expired target means there is nothing to mark, so removing the old marker is enough.
    if (target.expired())
        return;
    if (const auto marker = xml::scenesBattleUi::load_target_marker<TargetMarker>()) {
        marker->setController(getController());
        marker->setTarget(target);
        addObjectToWorld(marker, kTargetMarkerZOffset);
        _targetMarker = marker;
    }
}

float BattleLayer::getWorldScale() const {
    // One axis is enough, because zoomIn sets the same scale for both.
    return _scroll->getScale().x;
}

void BattleLayer::centerCamera(Vec2 point, float duration) {
    _scroll->scrollToPosition(point, duration);
}

void BattleLayer::moveCamera(Vec2 delta) {
    _scroll->setScrollPosition(_scroll->getScrollPosition() + delta);
}

void BattleLayer::fixCamera(bool fixed) {
    // The flag has to be kept, because update applies it again on the next frame; the call below
    // only spares the wait.
    _cameraFixed = fixed;
    enableScrolling(!fixed);
}

void BattleLayer::enableScrolling(bool enabled) {
    // This runs from update, so touches are switched only when the state really changes.
    if (enabled == _scroll->isEventTouchesEnabled())
        return;
    if (enabled)
        _scroll->enableEventTouches();
    else
        _scroll->disableEventTouches();
}

void BattleLayer::update(float /*dt*/) {
    enableScrolling(!_cameraFixed);
}

bool BattleLayer::isPointHidenByFog(Vec2 point) const {
    return !_fog->isPointVisibled(point);
}

void BattleLayer::draw(engine::Renderer& /*renderer*/, const engine::DrawContext& /*context*/) {
    // The model can't be reached before setController or after the battle has gone, so the fog is
    // left as it is.
    if (!isConnected())
        return;
    _fog->begin();
    if (model().isFogLifted(Side::player))
        _fog->seeAll();
    else
        revealPlayersView();
    _fog->end();
}

void BattleLayer::revealPlayersView() {
    const BattleModel& battle = model();
    // A unit's sight never falls below 400: a reach of 350 still shows 400, while a reach of 600
    // shows 600.
    const auto lookFrom = [this](const Unit& unit) {
        if (unit.getSide() == Side::player)
            _fog->see(unit.getPosition(), std::max(reachOf(unit), kLeastUnitSight));
    };
    // One look per squad, from its first member; a squad may be empty, and front() needs a member.
    for (const auto& [id, squad] : battle.getSquads()) {
        if (!squad.empty())
            lookFrom(*squad.front());
    }
    for (const auto& unit : battle._units.items) {
        // Units with a squad id are skipped here because the loop above has already looked for
        // their squad.
        if (unit->getSquadId() == 0)
            lookFrom(*unit);
    }
    for (const auto& camp : battle._camps) {
        if (camp->getSide() == Side::player)
            _fog->see(camp->getPosition(), kCampSight);
    }
}
