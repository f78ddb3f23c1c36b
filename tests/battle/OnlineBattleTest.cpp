/*
 * Plays battles between two clients in one process that talk through a real relay, and checks that
 * both end with the same units under the same ids and with opposite results. SetUp starts the
 * relay, seats the host as creator of the room and the guest as the one who finds it, then shows a
 * battle to each. Requests go in at either client while its link is slowed, cut or mended, and
 * playUntil steps both until they agree. The relay's address reaches a client through the global
 * application arguments, so clients are set up one after the other.
 */
#include "app/client/realtime/RealTimeLogic.h"
#include "core/runtime/AppArguments.h"
#include "realtime/Relay.h"
#include "scenes/battle/controllers/BattleControllerOnline.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "support/battle/BattleTest.h"
#include "support/realtime/FaultyLink.h"

#include <algorithm>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Notes how the battle ended.
class OnlineController : public BattleControllerOnline {
public:
    using BattleControllerOnline::BattleControllerOnline;

    // The result is noted before the base class runs and while _finished is still unset, so a
    // later command cannot overwrite the first ending.
    void commandBattleFinished(Side side, const std::string& type) override {
        if (!_model->_finished)
            result = {side, type};
        BattleControllerOnline::commandBattleFinished(side, type);
    }

    std::pair<Side, std::string> result{Side::unknown, ""};
};

struct Client {
    explicit Client(std::uint16_t relayPort, int userId) : link(relayPort) {
        // The room gets the port of the link and not that of the relay, so the traffic passes
        // through the link, which can delay, lose or cut it.
        const std::string address = "127.0.0.1:" + std::to_string(link.port());
        const char* arguments[] = {"test", "-rooms", address.c_str()};
        AppArguments::inst.parse(std::size(arguments), arguments);
        // Made right after the parse, because the next client parses its own address over the same
        // global arguments.
        room = std::make_shared<zr::RealTimeLogic>("app", "1", userId, 1, -1);
        // The callback keeps the address of this client, so a Client must not be moved; the
        // fixture builds it in place with emplace.
        room->observerJoinedRoom.add(this, [this] { seated = true; });
    }

    /// By id, with the side as the left player names it.
    std::map<int, std::pair<std::string, Side>> census() const {
        std::map<int, std::pair<std::string, Side>> units;
        // Mastership can change hands during a battle, so the sides are told apart by the first
        // camp, which belongs to the left player for good.
        const bool left = model->_camps.front()->getSide() == Side::player;
        for (const auto& [id, unit] : model->_units.ids)
            units[id] = {unit->getName(), left ? unit->getSide() : oppositionOf(unit->getSide())};
        return units;
    }

    TurretSlotView* slot(std::size_t index) const { return model->getCamp(Side::player)->getTurretSlots().at(index); }
    // Slot 0 must hold the building that recruits, as it does at the start of the level.
    void recruit(const std::string& name) const { battle->requestRecruitUnit(Side::player, slot(0)->getUnit(), name); }

    void sendAllTo(engine::Vec2 point) const {
        BattleController::SquadIds squads;
        // The radius reaches far beyond the map, and the set reduces the members of a squad to one
        // id.
        for (const Unit* unit : battle->getUnitsInRadius({}, 1e4f, Side::player))
            squads.insert(unit->getSquadId());
        battle->requestMoveSquads(squads, point);
    }

    // Declared before the room so that it is destroyed after it.
    support::FaultyLink link;
    std::shared_ptr<zr::RealTimeLogic> room;
    bool seated = false;
    std::shared_ptr<BattleModel> model = std::make_shared<BattleModel>();
    /// The scene owns it.
    OnlineController* battle = nullptr;
    engine::Node* view = nullptr;
};

/// Two clients in one process, each with a link of its own to a real relay.
class OnlineBattleTest : public support::BattleTest {
protected:
    static constexpr realtime::Timeouts kTimeouts{.connect = 5s, .silence = 2s};

    void SetUp() override {
        // Static, so it is set before the first room is made. The relay gets the same limits.
        zr::RealTimeLogic::timeouts = kTimeouts;
        // Port 0 lets the system choose a free one, which is then asked of the relay.
        relay = realtime::Relay::start({"127.0.0.1", 0}, kTimeouts);
        host.emplace(relay->port(), 1);
        guest.emplace(relay->port(), 2);
        // The host goes first, because the guest needs an existing room to find.
        ASSERT_TRUE(takeSeat(*host, &zr::RealTimeLogic::createRoom));
        ASSERT_TRUE(takeSeat(*guest, &zr::RealTimeLogic::findRoom));

        writeLevel(1, kCampsLevel);
        for (Client* client : {&*host, &*guest}) {
            const auto controller = std::make_shared<OnlineController>(client->model, client->room);
            client->battle = controller.get();
            client->view = &showBattle(controller, configure(1, client == &*host));
        }
    }

    // The scene's views and controllers go while the rooms, links and relay still exist; those are
    // members and die later, with the fixture.
    void TearDown() override { scene().removeAllChildren(); }

    bool takeSeat(Client& client, void (zr::RealTimeLogic::*request)()) {
        // Registered before connect(), so the request for a room goes out as soon as the
        // connection stands.
        client.room->observerConnected.add(this, [&client, request] { (*client.room.*request)(); });
        client.room->connect();
        return playUntil([&] {
            // Nothing else in the fixture services the rooms before the battles are shown. Both
            // are served, so the host does not fall silent while the guest takes its seat.
            host->room->service();
            guest->room->service();
            return client.seated;
        });
    }

    /// At most a few times as fast as the wall clock, which the links go by.
    static bool playUntil(const std::function<bool()>& condition, float seconds = 60) {
        return stepUntil(
            [&] {
                std::this_thread::sleep_for(3ms);
                return condition();
            },
            seconds);
    }

    static void play(float seconds) {
        // The condition is never met, so the whole time is played and the result means nothing.
        playUntil([] { return false; }, seconds);
    }

    bool agree() const { return host->census() == guest->census(); }
    bool bothPlay() const { return host->battle->isReadyToUpdateLogic() && guest->battle->isReadyToUpdateLogic(); }

    /// Whoever is the master by now sees the guest's camp fall.
    void expectAFinishOnBoth() {
        ASSERT_NE(host->model->isMaster(), guest->model->isMaster());
        const Client& master = host->model->isMaster() ? *host : *guest;
        // The last camp is the guest's in both models. Its health is changed on the master alone,
        // and the other client has to learn of the fall over the relay.
        setHealth(*master.model->_camps.back(), 0);
        ASSERT_TRUE(playUntil([&] { return host->model->_finished && guest->model->_finished; }));
        // The side in a result is the one that lost, as that client sees it: the guest's camp
        // fell, so the host notes the opponent and the guest the player.
        EXPECT_EQ(host->battle->result, std::pair(Side::opponent, std::string("by_camp_destroyed")));
        EXPECT_EQ(guest->battle->result, std::pair(Side::player, std::string("by_camp_destroyed")));
        EXPECT_EQ(host->census(), guest->census());
    }

    std::unique_ptr<realtime::Relay> relay;
    std::optional<Client> host;
    std::optional<Client> guest;
};

TEST_F(OnlineBattleTest, ABattleOverASlowAndLossyLinkEndsWithTheSameUnitsAndOppositeResults) {
    guest->link.setDelay(150ms);
    guest->link.setLossPercent(10);
    const std::size_t atStart = host->census().size();
    for (Client* client : {&*host, &*guest}) {
        client->recruit("soldier_scout");
        client->battle->requestBuildUnit(client->slot(1), "turret_gun");
    }
    // Each client adds two scouts and one turret, which makes six more units. The size is checked
    // along with the agreement, because the two also agree before anything has been built.
    ASSERT_TRUE(playUntil([&] { return host->census().size() == atStart + 6 && agree(); }));

    guest->battle->requestSellUnit(guest->slot(1), guest->slot(1)->getUnit());
    for (Client* client : {&*host, &*guest}) {
        client->battle->requestCreateAbility(Side::player, ClientTest::record<zr::DataAbility>("ability_desant"),
                                             {1366, 700});
        client->sendAllTo({1366, 700});
    }
    int deaths = 0;
    // Counts the removals that reach the guest, whichever side the units were on.
    guest->model->observerUnitRemoved.add(this, [&](Unit*) { ++deaths; });
    ASSERT_TRUE(playUntil([&] { return deaths >= 4; }));

    EXPECT_FALSE(host->model->_turretSlots.back()->getUnit());
    expectAFinishOnBoth();
}

// Tells which links are cut; the name becomes part of the test's name.
struct Outage {
    const char* name;
    bool host;
    bool guest;
};

class OnlineOutageTest : public OnlineBattleTest, public testing::WithParamInterface<Outage> {};

TEST_P(OnlineOutageTest, BothCatchUpOnWhatTheOtherDidAndFinish) {
    const Outage outage = GetParam();
    play(0.5f);
    if (outage.host)
        host->link.cut();
    if (outage.guest)
        guest->link.cut();
    // Sent right after the cut, before the clients have noticed the outage, so these orders can
    // get lost on the way.
    for (Client* client : {&*host, &*guest})
        client->battle->requestBuildUnit(client->slot(1), "turret_generator");
    // Waits until each client that was cut off has stopped its logic while a client with a whole
    // link still runs.
    ASSERT_TRUE(playUntil([&] {
        return host->battle->isReadyToUpdateLogic() != outage.host &&
               guest->battle->isReadyToUpdateLogic() != outage.guest;
    }));
    // Recruited during the outage, so the two clients must now differ, and both sides' orders have
    // to survive the reunion.
    for (Client* client : {&*host, &*guest})
        client->recruit("soldier_scout");
    EXPECT_FALSE(agree());

    host->link.mend();
    guest->link.mend();

    const auto scouts = [&] {
        return std::ranges::count_if(host->census(),
                                     [](const auto& unit) { return unit.second.first == "soldier_scout"; });
    };
    // Each recruiting gives two scouts, so four means that neither client's order was lost or
    // carried out twice.
    ASSERT_TRUE(playUntil([&] { return bothPlay() && scouts() == 4 && agree(); }));
    // The host's slots hold the building from the level and the generator ordered just after the
    // cut.
    EXPECT_EQ(guest->model->countOccupiedSlots(Side::opponent), 2);
    expectAFinishOnBoth();
}

INSTANTIATE_TEST_SUITE_P(Cut, OnlineOutageTest,
                         testing::Values(Outage{"Master", true, false}, Outage{"Guest", false, true},
                                         Outage{"Both", true, true}),
                         [](const auto& each) { return each.param.name; });

TEST_F(OnlineBattleTest, LeavingTheSceneGivesTheBattleUp) {
    host->view->removeFromParent();
    // The limit of 20 seconds is below the thirty seconds of absence that also win a battle, so
    // the guest must have been told of the leaving.
    ASSERT_TRUE(playUntil([&] { return guest->model->_finished; }, 20));
    EXPECT_EQ(guest->battle->result, std::pair(Side::opponent, std::string("by_opponent_leave")));
}

} // namespace
