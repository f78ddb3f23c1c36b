#pragma once

#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/viewes/Unit.h"
#include "support/battle/BareBattleView.h"
#include "support/client/ClientTest.h"

inline void PrintTo(Side side, std::ostream* out) {
    *out << toStr(side);
}

namespace support {

/// The rules alone, with a note of all that they report.
class RecordingController : public BattleController {
public:
    using BattleController::BattleController;

    void send(bool own, const IntrusivePtr<zr::GameplayCommand>& command) override { sent.push_back({own, command}); }
    void onFailedExecuteCommand() override { ++failures; }
    void commandBattleFinished(Side side, const std::string& type) override;

    /// The messages of one class, in order.
    template <class Command>
    std::vector<Command*> sentOf() const {
        std::vector<Command*> commands;
        for (const Sent& each : sent) {
            if (auto* command = dynamic_cast<Command*>(each.command.get()))
                commands.push_back(command);
        }
        return commands;
    }

    struct Sent {
        bool own;
        IntrusivePtr<zr::GameplayCommand> command;
    };

    std::vector<Sent> sent;
    int failures = 0;
    /// The defeated side and the kind of finish.
    std::optional<std::pair<Side, std::string>> result;
};

/// A battle on the shipped game data and unit files, between two new players.
/// `step`, `pass` and `stepUntil` run both the battle's clock and the engine's.
class BattleTest : public ClientTest {
public:
    using Vec2 = engine::Vec2;
    using Parameter = zr::UpgradedTechnologyParameter;

    /// Open ground without camps, heroes or a time limit, with energy and leadership to spare.
    static constexpr const char* kEmptyLevel = R"(<level time="0" energy="1000" energy_max="5000" leadership="100"/>)";

    /// Two camps far apart, the player's on the left. Each has its hero, a barracks and an empty slot.
    static constexpr const char* kCampsLevel = R"(
        <level time="180" energy="1000" energy_max="5000" energy_per_second="2" leadership="100">
          <camps>
            <camp side="@{side_left}" pos="300x700" health="3000" hero_position="200x0">
              <turret_slots><turret pos="0x250"><unit name="turret_barracks"/></turret><turret pos="0x-250"/></turret_slots>
            </camp>
            <camp side="@{side_right}" pos="2432x700" health="3000" hero_position="-200x0">
              <turret_slots><turret pos="0x250"><unit name="turret_barracks"/></turret><turret pos="0x-250"/></turret_slots>
            </camp>
          </camps>
          <map size="2732x1536"/>
        </level>)";

    /// The master has the left side, as online.
    static IntrusivePtr<zr::AreaConfiguration> configure(int area, bool master = true, int variant = 0);
    /// Against a bot, whose player is the master on either side.
    static IntrusivePtr<zr::AreaConfiguration> configureAgainstBot(int area, int variant, Side left);
    /// Each variant of the area's level file, with the player's camp on the left and, where the area lets it be, on
    /// the right.
    static std::vector<IntrusivePtr<zr::AreaConfiguration>> everyBotBattle(int area);

    /// Makes `level` the text of that area's level file.
    void writeLevel(int area, std::string_view level) const;
    /// Starts a battle on a level of the test's own. Area 0 has no heroes and sells only two kinds of soldier.
    void start(std::string_view level = kEmptyLevel, int area = 1, bool master = true);
    /// Starts a battle on the area's level file, in place of the one that runs.
    void start(const IntrusivePtr<zr::AreaConfiguration>& area);
    /// Runs a battle under any controller, beside those that run already.
    static BareBattleView& showBattle(std::shared_ptr<BattleController> controller,
                                      const IntrusivePtr<zr::AreaConfiguration>& area);

    RecordingController& battle() const { return *_battle; }
    BattleModel& model() const { return battle().getModelMutable(); }
    BareBattleView& view() const { return *_view; }

    static const zr::DataUnit* record(const std::string& name);
    /// Overrides a parameter for the units that are created from now on. Starting a battle undoes it.
    static void setParameter(Side side, const std::string& unit, Parameter parameter, float value);

    /// Gives the squad's id.
    int addSquad(const std::string& name, Vec2 position, Side side) const;
    /// A squad's first member, or a finished building.
    Unit& addUnit(const std::string& name, Vec2 position, Side side) const;
    Unit& member(int squadId, std::size_t index = 0) const { return *model().getSquad(squadId).at(index); }
    Unit& hero(Side side) const { return *model()._heroes.at(side).unit; }
    /// The side's units of that name on the field.
    std::vector<Unit*> unitsNamed(const std::string& name, Side side) const;

    static float healthOf(const Unit& unit) { return unit.getComponentHealth()->getCurrentHealth(); }
    static void setHealth(const Unit& unit, float health) { unit.getComponentHealth()->setCurrentHealth(health); }

protected:
    BattleTest();
    ~BattleTest() override;

    /// Owned by whatever shows it.
    RecordingController* _battle = nullptr;

private:
    IntrusivePtr<BareBattleView> _view;
};

} // namespace support
