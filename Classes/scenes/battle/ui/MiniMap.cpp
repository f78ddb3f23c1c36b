/*
 * Shows the battle as pooled sprites that update hands out anew: it takes back the used markers,
 * then mark and getMarker give them to lone units, to squads and to camps. onLoaded has to come
 * before setController, which uses the fog node found there and stores the world's size for toMap.
 * Hits on the player's camps come in separately through onDamagedUnit.
 */
#include "scenes/battle/ui/MiniMap.h"

#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/FogOfWar.h"
#include "scenes/battle/viewes/Camp.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/properties/Images.h"

namespace {

constexpr int kUnitZ = 0;
constexpr int kCampZ = 1;
constexpr float kFlashInterval = 1;

} // namespace

void MiniMap::onLoaded() {
    NodeExt_::onLoaded();
    _objects = &partNamed(this, "objects");
    _fog = &partNamed<FogOfWar>(this, "fog");
    for (const Side side : {Side::player, Side::opponent, Side::neutral}) {
        _unitMarkers[side] = {getParamCollection().get("sprite_unit_" + toStr(side)), kUnitZ, {}};
        // Neutral camps get no pool here, and mark skips a side without a pool, so they never
        // appear on the map.
        if (side != Side::neutral)
            _campMarkers[side] = {getParamCollection().get("sprite_camp_" + toStr(side)), kCampZ, {}};
    }
}

void MiniMap::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    setWorldSize(world().getWorldSize());
    _fog->setRenderTexture(world().getFog().getRenderTexture());
    if (auto* ground = findNodeWithName<engine::Sprite>(this, "ground")) {
        ground->setTexture(world().drawGround(getContentSize())->getTexture());
        ground->setContentSize(getContentSize());
    }
    for (const auto& camp : model()._camps) {
        if (camp->getSide() == Side::player)
            _subscriptions.add(camp->getComponentHealth()->observerDamaged, this, &MiniMap::onDamagedUnit);
    }
}

void MiniMap::update(float dt) {
    for (auto& [id, damaged] : _damaged)
        damaged.sinceFlash += dt;
    // The used markers are the first ones of a pool: with used at 3 this hides indices 2, 1 and 0
    // and leaves used at 0.
    for (Pools* pools : {&_unitMarkers, &_campMarkers}) {
        for (auto& [side, pool] : *pools) {
            while (pool.used > 0)
                pool.markers[--pool.used]->setVisible(false);
        }
    }

    const BattleModel& battle = model();
    const FogOfWar& fog = world().getFog();
    for (const auto& unit : battle._units.items) {
        if (unit->getSquadId() == 0)
            mark(*unit, _unitMarkers, fog);
    }
    for (const auto& [id, squad] : battle.getSquads()) {
        if (!squad.empty())
            mark(*squad.front(), _unitMarkers, fog);
    }
    for (const auto& camp : battle._camps)
        mark(*camp, _campMarkers, fog);
}

void MiniMap::mark(const Unit& unit, Pools& pools, const FogOfWar& fog) {
    const auto pool = pools.find(unit.getSide());
    if (pool == pools.end() || (unit.getSide() == Side::opponent && !fog.isPointVisibled(unit.getPosition())))
        return;
    getMarker(pool->second).setPosition(toMap(unit.getPosition()));
}

// With 4 sprites and used at 4 a fifth is made and kept, so a pool grows to the largest number
// shown at once. The pool's pointers are bare, so the sprites must stay children of _objects.
engine::Sprite& MiniMap::getMarker(Pool& pool) {
    if (pool.used == pool.markers.size()) {
        const auto marker = engine::make<engine::Sprite>();
        setTexture(marker.get(), pool.image);
        _objects->addChild(marker, pool.z);
        pool.markers.push_back(marker.get());
    }
    engine::Sprite& marker = *pool.markers[pool.used++];
    marker.setVisible(true);
    return marker;
}

// The result is measured from the map's centre. In a world of 2000 by 1000 with a map of 200 by
// 100, the point (1500, 250) scales to (150, 25) and becomes (50, -25).
engine::Vec2 MiniMap::toMap(engine::Vec2 point) const {
    const engine::Size size = getContentSize();
    return engine::Vec2(point.x * size.width / _worldSize.width, point.y * size.height / _worldSize.height) -
           size.toVec2() / 2;
}

void MiniMap::onDamagedUnit(ComponentHealth* health, float damage) {
    if (damage <= 0)
        return;
    const Unit& camp = health->getUnit();
    // The first hit creates the camp's entry; its marker is then placed once and does not follow
    // the camp.
    Damaged& damaged = _damaged[camp.getID()];
    if (!damaged.marker) {
        const auto marker = xml::scenesBattleUi::load_widget_minimap_marker_damage<NodeExt_>();
        ASSERT(marker);
        marker->setPosition(toMap(camp.getPosition()));
        _objects->addChild(marker);
        damaged.marker = marker.get();
    }
    damaged.showDamage();
}

void MiniMap::Damaged::showDamage() {
    if (sinceFlash < kFlashInterval)
        return;
    sinceFlash = 0;
    marker->runEvent("show");
}
