#pragma once

#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/BattleTest.h"

namespace support {

/// A battle on the real screen with the shipped layouts, against an opponent who does nothing. An exception that the
/// scene's guard catches fails the test.
class BattleSceneTest : public BattleTest {
public:
    using ClientTest::record;

    // Of the level that `start` writes. The camera begins on the player's camp, with the opponent's far off the screen.
    static constexpr Vec2 kCamp{500, 1000};
    static constexpr Vec2 kBarracks{500, 1250};
    static constexpr Vec2 kFreeSlot{500, 750};
    static constexpr Vec2 kEnemyCamp{3500, 1000};

    /// On open ground, 4000 by 2000. `moreCamps` are further camp elements.
    void start(int area = 1, const std::string& moreCamps = {});
    /// On the area's level file.
    void start(const IntrusivePtr<zr::AreaConfiguration>& area);

    static BattleScene& screen() { return dynamic_cast<BattleScene&>(scene()); }
    static BattleLayer& world() { return *screen().getLayer(); }
    static BattleInterface& input() { return *screen().getInterface(); }
    Unit& hero() const { return BattleTest::hero(Side::player); }

    /// Gives the squad's id.
    int addSquad(Vec2 point, Side side = Side::player, const std::string& name = "soldier_gunner") const;
    void setEnergy(int energy) const;
    /// As a hit does, whatever the unit's armour and shield.
    static void hurt(const Unit& unit, float healthLeft);

    static Vec2 onScreen(Vec2 point) { return world().convertWorldPointToScreen(point); }
    /// At a point of the world, and long enough after the last tap not to double it.
    static void tapField(Vec2 point);

    static std::string textOf(const std::string& name, engine::Node& root = scene());
    /// How many nodes of that name are shown.
    static int countShown(const std::string& name);

    bool expectsException = false;

protected:
    BattleSceneTest();
    ~BattleSceneTest() override;

private:
    /// Outlives a scene that the test replaces.
    std::shared_ptr<RecordingController> _kept;
};

} // namespace support
