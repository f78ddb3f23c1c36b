/*
 * Feeds serialized commands to the acceptor the way they would arrive from the other client. The
 * fixture's receive turns text into a command through the factory and applies it to the running
 * battle. One test sends orders that cannot be carried out, the other records a master's own
 * messages and replays them on a client that is not the master.
 */
#include "model/battle/Command.h"
#include "model/framework/Factory.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/controllers/BattleCommandAcceptor.h"
#include "scenes/battle/viewes/Camp.h"
#include "support/battle/BattleTest.h"

namespace {

class CommandAcceptorTest : public support::BattleTest {
protected:
    void receive(const std::string& text) {
        const auto command = zr::Factory::shared().create_command<zr::GameplayCommand>(text);
        // A text that cannot be read fails here, so that it is not mistaken for a command that was
        // refused.
        ASSERT_TRUE(command) << text;
        BattleCommandAcceptor::apply(battle(), *command);
    }
};

TEST_F(CommandAcceptorTest, ACommandThatCannotBeCarriedOutIsRefusedAndHarmsNothing) {
    // These messages can be read but ask for something impossible, such as an unknown id 20099, a
    // negative squad, an unknown unit name or a side spelled with a capital letter.
    const char* const messages[] = {
        R"(<CommandGotVeteran squad_id="20099"/>)",
        R"(<CommandRessurectUnit squad_id="20099"/>)",
        R"(<CommandRemoveUnit id="20099"/>)",
        R"(<CommandMoveUnit id="20099" to_x="5"/>)",
        R"(<CommandMoveSquads><squad_ids><item value="-1"/></squad_ids></CommandMoveSquads>)",
        R"(<CommandHeroUseSkill side="opponent" index="2"/>)",
        R"(<CommandHeroUseSkill side="opponent" index="-1"/>)",
        R"(<CommandRessurectHero side="neutral" x="900" y="700"/>)",
        R"(<CommandRecruiteUnit barrack_id="20002" side="opponent" squad_id="20099"/>)",
        R"(<CommandRecruiteUnitStart barrack_id="20002" side="opponent" name="dragon"/>)",
        R"(<CommandRecruiteUnitStart barrack_id="10002" side="opponent" name="soldier_gunner"/>)",
        R"(<CommandBuildUnit side="Opponent" name="turret_gun"/>)",
        R"(<CommandCreateAbility side="opponent" name="empty"/>)",
        R"(<CommandCreateUnit side="both" name="soldier_gunner"/>)",
        R"(<CommandCreateUnit side="opponent" name="camp"/>)",
        R"(<CommandCaptureAction side="opponent" id="20001" active="true"/>)",
        R"(<CommandBattleFinished/>)",
    };
    for (const bool master : {true, false}) {
        start(kCampsLevel, 1, master);
        const std::size_t units = model()._units.items.size();
        for (std::string message : messages) {
            // Ids keep the numbers the master gave them, so on the other client 10002 belongs to
            // the opponent and this recruit would be valid there.
            if (!master && message.find("10002") != std::string::npos)
                continue;
            battle().failures = 0;
            receive(message);
            // Lets time pass before counting, so that a late effect or a second failure would show
            // too.
            pass(1.6f);
            EXPECT_EQ(battle().failures, 1) << message;
            ASSERT_FALSE(model()._finished) << message;
            ASSERT_EQ(model()._units.items.size(), units) << message;
        }
        EXPECT_EQ(model().getEnergySpending(Side::opponent), 0);
    }
}

TEST_F(CommandAcceptorTest, AMessageNamesSidesAsItsReceiverSeesThem) {
    start(kCampsLevel, 1, true);
    const int heroId = hero(Side::player).getID();
    // Requests name sides from the sender's view and are sent with the sides swapped: energy for
    // the sender's opponent reaches the receiver's player. The shield of 2.7 arrives as 2, without
    // its fraction.
    battle().requestGenerateEnergy(Side::opponent, 5, &hero(Side::opponent));
    battle().requestActivateShield(hero(Side::player).getComponentShield().get(), 2.7f);
    battle().requestBattleFinished(Side::player, "by_timer");
    // Copied because the next start begins a new battle.
    const auto sent = battle().sent;

    start(kCampsLevel, 1, false);
    for (const auto& each : sent)
        receive(zr::Factory::serialize_command(each.command));

    EXPECT_EQ(model().getEnergy(Side::player), model().getEnergy(Side::opponent) + 5);
    EXPECT_EQ(hero(Side::opponent).getID(), heroId);
    EXPECT_EQ(hero(Side::opponent).getComponentShield()->getCurrentShield(), 2);
    EXPECT_EQ(battle().result, std::pair(Side::opponent, std::string("by_timer")));
}

} // namespace
