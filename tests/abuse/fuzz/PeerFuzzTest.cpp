/*
 * Plays an online battle in which the opponent's messages come from the fuzzer. The test joins a
 * battle, builds its corpus from the units in it and passes each input to receive. That starts a
 * new battle when the old one is used up, delivers the input inside the controller's guard and
 * runs two frames. deliver looks at what the input decodes to and raises the matching event on the
 * room, which the fixture shares with the controller, so no network is involved.
 */
#include "abuse/fuzz/Fuzz.h"
#include "app/client/realtime/RealTimeLogic.h"
#include "model/battle/GameplayCommands.h"
#include "model/framework/Factory.h"
#include "realtime/Frames.h"
#include "scenes/battle/controllers/BattleControllerOnline.h"
#include "scenes/battle/controllers/StateTable.h"
#include "support/battle/BattleTest.h"

namespace {

using zr::PhotonEvent;

/// One client of an online battle, whose opponent is the fuzzer.
class FuzzPeer : public support::BattleTest {
protected:
    // Spoilt messages leave their marks on a battle, so it is replaced regularly and later inputs
    // meet a fresh one.
    static constexpr int kInputsPerBattle = 40;

    void join() {
        // Removes the old battle's nodes while its controller still exists; the assignments below
        // then let go of the old room and controller.
        scene().removeAllChildren();
        // Flips with every battle, so both roles are tried in turn, beginning with the master.
        _master = !_master;
        // Command numbers start again with each new controller, so its first command gets number
        // 1.
        _accepted = 0;
        _inputs = 0;
        room = std::make_shared<zr::RealTimeLogic>("app", "1", 1, 1, -1);
        online = std::make_shared<BattleControllerOnline>(std::make_shared<BattleModel>(), room);
        showBattle(online, configure(1, _master));
        // Gives each side a unit, 200 apart in x, so that there is something for messages to refer
        // to.
        for (const Side side : {Side::player, Side::opponent})
            online->commandCreateUnit(side, "soldier_gunner", {side == Side::player ? 1200.f : 1400.f, 700});
        step(2);
    }

    // join must have run once before this, since the check below reads the model of the current
    // battle.
    void receive(const std::string& input) {
        if (++_inputs > kInputsPerBattle || online->getModel()._finished)
            join();
        // The real link is served inside the frame's guard, where an exception ends the battle.
        online->runGuarded([&] { deliver(input); });
        // Runs the battle on for 0.2 seconds outside runGuarded, so the aftermath of an input is
        // tested as well as its arrival.
        for (int frame = 0; frame < 2; ++frame)
            director().step(0.1f);
    }

    // Needs a joined battle: the first sample is that battle's encoded state, and the messages
    // added by the loop carry the ids of its units and squads.
    abuse::Corpus sampleMessages() const {
        abuse::Corpus corpus{
            realtime::encode<realtime::Payload>(writeStateTable(online->getModel())),
            "<CommandBuildUnit weak_id='900' name='turret_gun' side='player' x='2432' y='450'/>",
            "<CommandCreateAbility name='ability_airstrike' side='player' x='900' y='700'/>",
            "<CommandCreateAbility name='ability_desant' side='player' x='900' y='700'/>",
            "<CommandCreateUnit name='soldier_siegetank' side='player' x='900' y='700'/>",
            "<CommandRessurectHero side='player' x='2000' y='700'/>",
            "<CommandHeroUseSkill side='player' index='1'/>",
            "<CommandCreateSpamers/>",
            "<CommandTakeHero health='0.5'/>",
            "<CommandLostConnection handshake_type='lost_to_normal' last_recieve_command_id='1'/>",
        };
        // Every unit adds the 15 messages of messagesAbout, so the corpus grows with the number of
        // units on the field.
        for (const auto& [id, unit] : online->getModel()._units.ids) {
            for (const std::string& message : messagesAbout(toStr(id), toStr(unit->getSquadId())))
                corpus.push_back(message);
        }
        return corpus;
    }

    // Keeps the order that join uses: nodes leave the scene first, then the controller goes.
    void TearDown() override {
        scene().removeAllChildren();
        online.reset();
    }

    std::shared_ptr<zr::RealTimeLogic> room;
    std::shared_ptr<BattleControllerOnline> online;

private:
    // One id fills every role, so a unit is also named as a barrack, a target or a source of
    // energy whether or not it is one.
    static abuse::Corpus messagesAbout(const std::string& unit, const std::string& squad) {
        const std::string squads = "<squad_ids><item value='" + squad + "'/></squad_ids>";
        return {
            "<CommandMoveSquads to_x='800' to_y='600'>" + squads + "</CommandMoveSquads>",
            "<CommandMoveSquadsToTarget target_id='" + unit + "'>" + squads + "</CommandMoveSquadsToTarget>",
            "<CommandMoveUnit id='" + unit + "' to_x='800' to_y='600'/>",
            "<CommandRecruiteUnit barrack_id='" + unit + "' squad_id='70' name='soldier_melee' side='player'/>",
            "<CommandRecruiteUnitStart barrack_id='" + unit + "' name='soldier_melee' side='player' start_time='1' " +
                "duration='0.3' x='900' y='700' weak_squad_id='71'><weak_ids><item value='901'/></weak_ids>" +
                "</CommandRecruiteUnitStart>",
            "<CommandSellUnit id='" + unit + "'/>",
            "<CommandRemoveUnit id='" + unit + "'/>",
            "<CommandCaptureAction id='" + unit + "' active='true' side='player'/>",
            "<CommandRessurectUnit squad_id='" + squad + "'/>",
            "<CommandGotVeteran squad_id='" + squad + "'/>",
            "<CommandGenerateEnergy side='player' unit_id='" + unit + "' count='5'/>",
            "<CommandActivateShield unit_id='" + unit + "' shield='50'/>",
            "<CommandActivateShieldToUnits shield='50'><unit_ids><item value='" + unit +
                "'/></unit_ids></CommandActivateShieldToUnits>",
            "<CommandSafeJump unit_id='" + unit + "' to_x='800' to_y='600'/>",
            "<CommandForceSync handshake_type='lost_to_normal'><units><pair key='" + unit +
                "'><value x='900' y='700' h='40'/></pair></units></CommandForceSync>",
        };
    }

    void deliver(const std::string& input) {
        // An input that decodes to no payload, or to a payload other than a table, is tried as XML
        // below.
        const auto payload = realtime::decode<realtime::Payload>(input);
        if (const auto* table = payload ? std::get_if<realtime::Table>(&*payload) : nullptr)
            return room->observerSyncEvent.notify(*table);

        pugi::xml_document document;
        // The built command is thrown away; building it only shows whether the root's name belongs
        // to a known command. deliver then sends the XML text, not the object.
        if (document.load_string(input.c_str()) &&
            zr::Factory::shared().build<zr::GameplayCommand>(document.document_element().name())) {
            // A command out of sequence would only be put aside, and every later one with it.
            document.document_element().prepend_attribute("command_id") = ++_accepted;
            // The number was put in front, so a lookup by name meets it before any command_id that
            // the input already had.
            return room->observerCustomEvent.notify(PhotonEvent::GAMEPLAY, abuse::toText(document));
        }
        // What is neither a table nor a known command serves as the text of a lost connection and
        // then of a restored one. In this order the battle is told of the return before the next
        // input.
        room->observerCustomEvent.notify(PhotonEvent::LOST_CONNECTION, input);
        room->observerCustomEvent.notify(PhotonEvent::RESTORE_CONNECTION, input);
    }

    bool _master = false;
    // The last command_id handed out in this battle, raised only for inputs that name a known
    // command.
    int _accepted = 0;
    int _inputs = 0;
};

TEST_F(FuzzPeer, NoMessageCrashesOrHangsTheBattle) {
    tolerateMistakes();
    // Comes before join, which configures its battle with the same number 1.
    writeLevel(1, kCampsLevel);
    join();
    // sampleMessages() runs once, before the first input, so the ids in the corpus are those of
    // the battle joined above.
    abuse::fuzz(sampleMessages(), 600, [this](const std::string& input) { receive(input); });
}

} // namespace
