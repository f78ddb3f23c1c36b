#pragma once

#include "engine/render/Sprite.h"
#include "model/battle/Side.h"
#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

#include <map>

class ComponentHealth;
class FogOfWar;
class Unit;

/// The whole battlefield in small: a marker for every squad, structure and camp that is not an enemy under fog, and a
/// flash on a camp of the player's that is being hit.
class MiniMap : public NodeExt_, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;

    void onLoaded() override;
    void update(float dt) override;

private:
    /// The markers of one picture. They stay attached; those beyond `used` are hidden.
    struct Pool {
        std::string image;
        int z;
        std::vector<engine::Sprite*> markers;
        std::size_t used = 0;
    };

    using Pools = std::map<Side, Pool>;

    struct Damaged {
        /// At most once a second.
        void showDamage();

        NodeExt_* marker = nullptr;
        float sinceFlash = 0;
    };

    void setWorldSize(engine::Size size) { _worldSize = size; }
    engine::Vec2 toMap(engine::Vec2 point) const;
    engine::Sprite& getMarker(Pool& pool);
    void mark(const Unit& unit, Pools& pools, const FogOfWar& fog);
    void onDamagedUnit(ComponentHealth* health, float damage);

    engine::Node* _objects = nullptr;
    FogOfWar* _fog = nullptr;
    engine::Size _worldSize;
    Pools _unitMarkers;
    Pools _campMarkers;
    /// By the id of the camp.
    std::map<int, Damaged> _damaged;
};
