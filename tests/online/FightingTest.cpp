/*
 * Fights whole battles between two running players and checks that both see the same events and
 * result, also over bad, cut or abused connections. The same test body runs on both sides;
 * isHost() splits their parts, and meet() holds each until the other arrives. Side::player is the
 * local player and Side::opponent the other, so one event has opposite sides in the two models.
 * The usual path is findEachOther(), some orders, playUntil() until their effects show on this
 * side, and a result that both expect.
 */
#include "app/client/realtime/RealTimeLogic.h"
#include "model/DataStorage.h"
#include "model/battle/GameplayCommands.h"
#include "model/battle/RoomMessages.h"
#include "model/framework/Factory.h"
#include "online/TwoPlayersTest.h"
#include "realtime/Table.h"

namespace {

using namespace std::chrono_literals;

class TwoPlayers : public support::TwoPlayersTest {
public:
    /// Both do all that a player can, and each waits until it has seen the other do it too.
    void fightAWholeBattle() {
        cheat("<RequestCheatAddAbility ability='ability_desant' count='1'/>");
        findEachOther();
        int skills = 0;
        int deaths = 0;
        // Declared after the counters and so destroyed before them, as the handlers hold
        // references to both.
        Subscriptions subscriptions;
        subscriptions.add(model()._heroes.at(Side::opponent).unit->observerSkillActivated, this,
                          [&](auto*) { ++skills; });
        subscriptions.add(model().observerUnitRemoved, this, [&](Unit*) { ++deaths; });
        // Neither side may act before the other has subscribed, or its skill could go uncounted.
        meet();

        recruit("soldier_scout");
        build("turret_generator");
        battle().requestMoveSquad(hero().getSquadId(), isHost() ? Vec2(700, 1050) : Vec2(1600, 1550));
        // Sides are relative to whoever looks. Naming the guest's side lets both wait for the same
        // two facts: the guest's lifted fog and the host's larger energy income.
        const Side guest = isHost() ? Side::opponent : Side::player;
        playUntil("the recruits, buildings and captures", [&] {
            return bothHave("soldier_scout", 2) && bothHave("turret_generator", 1) && model().isFogLifted(guest) &&
                   model().getEnergyIncrease(oppositionOf(guest), true) > model().getEnergyIncrease(guest, true);
        });

        HeroInfo::Skill& skill = model()._heroes.at(Side::player).skills.at(0);
        // Marks the skill as ready instead of playing through its cooldown.
        skill.elapsed = skill.cooldown;
        battle().requestHeroUseSkill(&hero(), 0);
        const auto* desant = zr::DataStorage::shared().get<zr::DataAbility>("ability_desant");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(battle().requestCreateAbility(Side::player, desant, isHost() ? Vec2(650, 450) : Vec2(1150, 300)));
        playUntil("the skills and landings", [&] { return skills == 1 && bothHave("ability_desant", 3); });
        meet();

        BattleController::SquadIds army;
        for (const auto& [id, members] : model().getSquads()) {
            // The hero stays behind. A squad's side is read from its first member, so a squad must
            // not be empty.
            if (members.front()->getSide() == Side::player && members.front() != &hero())
                army.insert(id);
        }
        battle().requestMoveSquads(army, {900, 300});
        playUntil("losses", [&] { return deaths >= 2; });
        expectTheHostToWin();
    }

    // The number must match exactly, so an order carried out twice would not satisfy a wait. One
    // recruitment gives two scouts, and one landing gives three units.
    static bool bothHave(const std::string& unitName, int number) {
        return count(unitName, Side::player) == number && count(unitName, Side::opponent) == number;
    }
};

TEST_F(TwoPlayers, FindEachOtherByAreaAndFightAWholeBattle) {
    fightAWholeBattle();
    play(1);
    press("button_continue");
    playUntilScene("title_scene");
    // Only the winner ends with a rating above zero.
    EXPECT_EQ(user().get_rating() > 0, isHost());
}

TEST_F(TwoPlayers, FinishOverASlowAndLossyLink) {
    // Only the guest's link is impaired, so the two sides run under unequal conditions.
    if (!isHost()) {
        link->setDelay(150ms);
        link->setLossPercent(10);
    }
    fightAWholeBattle();
}

TEST_F(TwoPlayers, WhoeverStaysAwayLosesAfterThirtySeconds) {
    findEachOther();
    if (isHost()) {
        link->cut();
        playUntilShown("button_ok");
        // The host, cut off, is shown a button but does not decide the battle on its own.
        EXPECT_FALSE(model()._finished);
    } else {
        playUntil("taking over", [] { return model().isMaster(); });
        // The thirty seconds are measured in battle time from the takeover, not from the cut,
        // which the guest notices later.
        const float since = model().getTime();
        expectResult(true, "by_opponent_leave");
        EXPECT_NEAR(model().getTime() - since, 30, 0.5f);
    }
    // Keeps the host from leaving until the guest has its result, so that the win comes from the
    // silence and not from a departure.
    meet();
    if (isHost()) {
        press("button_ok");
        playUntilScene("title_scene");
    }
}

TEST_F(TwoPlayers, LeavingTheBattleHandsItOverAtOnce) {
    findEachOther();
    if (isHost())
        controller().runTitleScene();
    else
        expectResult(true, "by_opponent_leave");
}

TEST_F(TwoPlayers, NonsenseFromThePeerNeitherCrashesNorEndsTheBattle) {
    findEachOther();
    // Puts a real command through first, so that the one with command_id 1 below is a repeat.
    build("turret_generator");
    playUntil("the buildings", [] { return bothHave("turret_generator", 1); });
    const auto messageOf = [](const std::string& text) {
        return zr::Factory::shared().create_command<zr::Object>(text);
    };

    zr::RealTimeLogic& room = *battle().getPhotonConnection();
    for (const char* text : {
             // A repeat of the first command, one from the future, and those of other families.
             "<CommandBuildUnit command_id='1' side='opponent' name='turret_gun' x='900' y='900'/>",
             "<CommandBattleFinished command_id='1' defeat_side='opponent'/>",
             "<CommandBattleFinished command_id='99999' defeat_side='opponent'/>",
             "<WaitOpponent user_id='7'/>",
             "<AreaConfiguration index='4'/>",
             "<RequestCheatAddRating count='50'/>",
             "not a message",
         }) {
        // Seven texts under eight codes make 56 messages, so a text also arrives under codes meant
        // for other kinds.
        for (const int code : {0, 1, 2, 3, 4, 5, 7, 200})
            room.sendCustom(code, messageOf(text));
    }
    room.sendCustom(zr::PhotonEvent::GAMEPLAY, realtime::Table());

    // These come in their turn, but name what does not exist or lie far off the map.
    const std::string squad = "<squad_ids><item value='" + toStr(hero().getSquadId()) + "'/></squad_ids>";
    // The type is spelled out because literals and strings are mixed, from which no common type
    // could be deduced.
    for (const std::string& text : std::initializer_list<std::string>{
             "<CommandBuildUnit side='nobody' name='turret_gun'/>",
             "<CommandBuildUnit side='opponent' name='no_such_unit'/>",
             "<CommandBuildUnit side='opponent' name='soldier_gunner' x='3e38' y='-3e38'/>",
             "<CommandCreateAbility side='opponent' name='camp'/>",
             "<CommandCreateAbility side='opponent' name='ability_desant' x='1e30' y='1e30'/>",
             "<CommandCreateUnit side='opponent' name='hero_gregory'/>",
             "<CommandHeroUseSkill side='opponent' index='7'/>",
             "<CommandMoveSquads to_x='nan'>" + squad + "</CommandMoveSquads>",
             "<CommandMoveSquads to_x='5' to_y='5'><squad_ids><item value='-3'/></squad_ids></CommandMoveSquads>",
             "<CommandSafeJump unit_id='" + toStr(hero().getID()) + "' to_x='1e20' to_y='-1e20'/>",
             "<CommandRecruiteUnit side='opponent' barrack_id='5' squad_id='6'/>",
             "<CommandRessurectUnit squad_id='12345'/>",
             "<CommandGotVeteran squad_id='12345'/>",
             "<CommandRemoveUnit id='12345'/>",
             "<CommandCaptureAction side='opponent' id='10001'/>",
             "<CommandCreateSpamers/>",
         }) {
        const auto command = dynamic_pointer_cast<zr::GameplayCommand>(messageOf(text));
        // A text that does not read as a gameplay command would test nothing, so it stops the test
        // here.
        ASSERT_TRUE(command) << text;
        battle().send(true, command);
    }

    play(3);
    // An ordinary order after the nonsense shows that the stream of commands still moves on.
    recruit("soldier_scout");
    // A battle that has finished also ends the wait, as the recruits might then never appear.
    playUntil("the recruits", [] { return bothHave("soldier_scout", 2) || model()._finished; });
    expectTheHostToWin();
}

// Says whose link is cut. The name becomes the last part of the test's name.
struct Outage {
    const char* name;
    bool host;
    bool guest;
};

// TwoPlayers takes no parameter of its own, so the parameter interface is added beside it.
class TwoPlayersCut : public TwoPlayers, public testing::WithParamInterface<Outage> {};

TEST_P(TwoPlayersCut, RejoinCatchUpAndFinish) {
    findEachOther();
    const bool cut = isHost() ? GetParam().host : GetParam().guest;
    if (cut)
        link->cut();
    meet();

    // Each does something before it knows, and something after.
    build("turret_generator");
    // A side that is cut plays on until it notices the loss; then its logic pauses, and the
    // recruits below are ordered during that pause.
    if (cut)
        playUntil("the pause", [] { return !battle().isReadyToUpdateLogic(); });
    meet();
    recruit("soldier_scout");
    // Neither order has crossed, whichever link is cut. The meeting that follows keeps the link
    // down until both have checked this.
    EXPECT_EQ(count("turret_generator", Side::opponent), 0);
    meet();

    link->mend();
    // The orders given during the outage must arrive once each: one building and two scouts on
    // either side, no more.
    playUntil("catching up", [] {
        return battle().isReadyToUpdateLogic() && bothHave("turret_generator", 1) && bothHave("soldier_scout", 2);
    });
    const std::string master = toStr(model().isMaster());
    // Meeting swaps the two texts. As they can only be the two values of a bool, different ones
    // prove that exactly one side is master after the rejoin.
    EXPECT_NE(meet(master), master);
    expectTheHostToWin();
}

// The three cases cover either side alone and both at once. The generator names them by their
// text, which must be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(, TwoPlayersCut,
                         testing::Values(Outage{"Master", true, false}, Outage{"Guest", false, true},
                                         Outage{"Both", true, true}),
                         [](const auto& each) { return each.param.name; });

} // namespace
