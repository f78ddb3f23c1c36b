/*
 * Drives a real game in each of two processes through the same online test. The set-up swaps
 * server ports, so that both games use the host's server and reach its rooms through a link of
 * their own, and then swaps user ids. Waiting goes through playUntil(), which plays frames by the
 * wall clock until a condition holds or patience runs out. A meeting is built on it too, so a
 * player that waits for the other keeps its own game running.
 */
#include "online/TwoPlayersTest.h"

#include "app/client/Model.h"
#include "base/Format.h"
#include "core/device/AppHelper.h"
#include "core/device/UserData.h"
#include "core/runtime/AppArguments.h"
#include "engine/app/Director.h"
#include "engine/widgets/Text.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"

#include <thread>

namespace support {

namespace {

using namespace std::chrono_literals;

constexpr auto kFramePeriod = 33ms;
constexpr auto kPatience = 60s;

/// Small, so that a battle is short. The camp on the right is frail, and its hero stands out of the way.
constexpr const char* kLevel = R"(
    <level background="core/ini/areas/backgrounds/1.xml" time="600" energy="400" energy_max="500" energy_per_second="5" leadership="5">
      <camps>
        <camp side="@{side_left}" pos="200x600" hero_position="300x300">
          <turret_slots><turret pos="250x0"><unit name="turret_barracks"/></turret><turret pos="0x-300"/></turret_slots>
        </camp>
        <camp side="@{side_right}" pos="1600x600" hero_position="0x700" health="100">
          <turret_slots><turret pos="-250x-250"><unit name="turret_barracks"/></turret><turret pos="0x-300"/></turret_slots>
        </camp>
      </camps>
      <units>
        <unit name="capture_factory_energy" side="neutral" pos="700x1050"/>
        <unit name="capture_radar" side="neutral" pos="1600x1550"/>
      </units>
      <map size="1920x1800"/>
    </level>)";

// recruit() uses index 0 and build() index 1, which fits the order in kLevel: first the slot with
// a barracks, then an empty one. at() throws on an index that the camp lacks.
TurretSlotView& slot(std::size_t index) {
    return *TwoPlayersTest::model().getCamp(Side::player)->getTurretSlots().at(index);
}

} // namespace

void TwoPlayersTest::SetUp() {
    // Both processes run the same lines, so each failure has to name the half that it comes from.
    _role.emplace(__FILE__, __LINE__, isHost() ? "the host" : "the guest");
    // The guest's own server stands idle.
    const std::string partnersPort = meet(toStr<int>(server.port()));
    const std::string port = isHost() ? toStr<int>(server.port()) : partnersPort;
    link.emplace(static_cast<std::uint16_t>(strToInt(port)));

    const std::string address = "http://127.0.0.1:" + port;
    const std::string rooms = "127.0.0.1:" + toStr<int>(link->port());
    const char* arguments[] = {"ostravane", "-server", address.c_str(), "-rooms", rooms.c_str()};
    AppArguments::inst.parse(static_cast<int>(std::size(arguments)), arguments);
    folder.write("core/ini/areas/1.xml", kLevel);
    start();
    // Each side sends its own id and keeps the other's; invitations are addressed by it, and
    // playUntilBattle() checks the opponent against it.
    partnerId = strToInt(meet(toStr(AppHelper::getUserId())));
}

void TwoPlayersTest::TearDown() {
    // Neither may pull its end of the battle, or the server, from under the other.
    if (!HasFailure())
        meet();
    // Reached after a failure too. The host's closed line makes a guest that still waits in hear()
    // throw, so that it can end and be collected.
    EXPECT_TRUE(partner.part()) << "the guest has failed";
}

void TwoPlayersTest::playFrame() {
    // Sleeps only for what is left of the period; after a slow frame that moment is past, and the
    // next one starts at once.
    std::this_thread::sleep_until(_lastFrame + kFramePeriod);
    // The step gets the time that really passed: 50 ms between frames gives 0.05, not 0.033.
    const Clock::time_point before = std::exchange(_lastFrame, Clock::now());
    director().step(std::chrono::duration<float>(_lastFrame - before).count());
}

void TwoPlayersTest::playUntil(const std::string& what, const std::function<bool()>& condition) {
    // Without this reset the first frame would get all the time spent since the last wait as one
    // long step.
    _lastFrame = Clock::now();
    // The condition is tried before each frame, so one that already holds plays none.
    for (const Clock::time_point deadline = _lastFrame + kPatience; !condition(); playFrame()) {
        if (Clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what + " in " + scene().getName());
    }
}

// Has to stay below kPatience: 61 seconds would run into the deadline of playUntil() and throw.
void TwoPlayersTest::play(float seconds) {
    const auto end = Clock::now() + std::chrono::duration<float>(seconds);
    playUntil("time to pass", [&] { return Clock::now() >= end; });
}

void TwoPlayersTest::playUntilScene(const std::string& name) {
    playUntil(name, [&] { return scene().getName() == name; });
}

void TwoPlayersTest::playUntilShown(const std::string& name) {
    playUntil(name, [&] { return isShown(name); });
}

// Speaks before it listens, so both sides can call it at once without blocking each other. Packets
// keep their order, so the third call here is answered by the third call there.
std::string TwoPlayersTest::meet(const std::string& brought) {
    partner.tell(brought);
    std::optional<std::string> heard;
    playUntil("the other player", [&] { return (heard = partner.hear()).has_value(); });
    return *heard;
}

void TwoPlayersTest::search() {
    tap(waitFor("button_fight"));
    if (isShown("button_no")) {
        play(1);
        tap(waitFor("button_no"));
    }
    playUntilInRoom();
}

void TwoPlayersTest::playUntilInRoom() {
    playUntil("a room", [] {
        // A missing label, or a node that is no text, gives null here and counts as not there yet,
        // so the wait goes on.
        const auto* state = dynamic_cast<engine::Text*>(lookUp("room_state"));
        return state && (state->getString() == "room: created new" || state->getString() == "room: joined");
    });
}

void TwoPlayersTest::findEachOther() {
    if (isHost())
        search();
    // The host is in its room by now, and the guest can join it; if both pressed at once, either
    // could become the master.
    meet();
    if (!isHost())
        search();
    playUntilBattle();
}

void TwoPlayersTest::playUntilBattle() {
    playUntilScene("battle_scene");
    EXPECT_TRUE(battle().isOnline());
    EXPECT_EQ(model().isMaster(), isHost());
    EXPECT_EQ(OPPONENT()->id, partnerId);
    // Taken before the meeting, because frames are played while it waits and the units may change.
    const std::string units = census();
    EXPECT_EQ(meet(units), units);
}

BattleController& TwoPlayersTest::battle() {
    return *dynamic_cast<BattleScene&>(scene()).getController();
}

int TwoPlayersTest::count(const std::string& unitName, Side side) {
    const auto matches = [&](const auto& unit) { return unit->getName() == unitName && unit->getSide() == side; };
    return static_cast<int>(std::ranges::count_if(model()._units.items, matches));
}

std::string TwoPlayersTest::census() const {
    std::string lines;
    for (const auto& [id, unit] : model()._units.ids) {
        // Each game sees itself as Side::player, so the guest turns its sides round: its own unit
        // is written as the opponent's, just as the host sees it.
        const Side side = unit->getComponentSide()->getSide();
        lines += engine::format("%d %s %s\n", id, unit->getName().c_str(),
                                toStr(isHost() ? side : oppositionOf(side)).c_str());
    }
    return lines;
}

void TwoPlayersTest::recruit(const std::string& unitName) {
    battle().requestRecruitUnit(Side::player, slot(0).getUnit(), unitName);
}

void TwoPlayersTest::build(const std::string& unitName) {
    battle().requestBuildUnit(&slot(1), unitName);
}

void TwoPlayersTest::expectTheHostToWin() {
    ASSERT_FALSE(model()._finished);
    playUntil("the hero to be ready for a chase", [] { return model().getTime() > 1; });
    // Makes sure that the guest's battle has also run for a second before the hero moves.
    meet();
    if (isHost())
        battle().requestMoveSquad(hero().getSquadId(), model().getCamp(Side::opponent)->getPosition());
    expectResult(isHost(), "by_camp_destroyed");
    const std::string units = census();
    EXPECT_EQ(meet(units), units);
}

void TwoPlayersTest::expectResult(bool won, const std::string& finishType) {
    playUntilShown("battle_result");
    EXPECT_EQ(UserData::shared().get<int>("victories"), won ? 1 : 0);
    EXPECT_EQ(UserData::shared().get<int>("defeats"), won ? 0 : 1);
    EXPECT_TRUE(reported(finishType)) << phoneLog;
}

} // namespace support
