#pragma once

#include "scenes/battle/components/attacks/ComponentAttackTimed.h"

/// Drops bombs at random points around the unit.
class ComponentAttackAirstrike : public ComponentAttackTimed {
public:
    void loadXml(const pugi::xml_node& element) override;

private:
    /// All that an explosion needs, since the airstrike may be gone by then.
    struct Bomb {
        std::weak_ptr<BattleController> battle;
        std::weak_ptr<ComponentAttack> airstrike;
        Side side;
        engine::Vec2 point;
        ComponentEventDamage hit;
    };

    void strike() override;
    static void explode(const Bomb& bomb);

    std::string _bompPath;
};
