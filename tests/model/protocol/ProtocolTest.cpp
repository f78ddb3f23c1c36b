/*
 * Pins what clients, saved players and recordings exchange: the registered class names, the XML of
 * requests, answers and battle commands, and what reading leaves out. Messages are built in code,
 * written and compared character by character, and many are read back through the shared registry
 * and written again. Other tests follow control instead of text, sending visitors through nested
 * sequences and through each battle command. A change that breaks an expectation here also changes
 * what other builds receive.
 */
#include "model/DataStorage.h"
#include "model/Messages.h"
#include "model/battle/GameplayCommands.h"
#include "model/battle/RoomMessages.h"
#include "model/framework/Factory.h"
#include "model/framework/NameList.h"
#include "model/protocol/DataBaseUserMock.h"
#include "support/model/GameData.h"
#include "support/model/Messages.h"

#include <gmock/gmock.h>

namespace {

using namespace zr;

// Saved players, recordings and other builds know the classes by these names.
constexpr const char* kTypeNames = R"(
    AchievementTypeAbilitiesConsumed, AchievementTypeAllTechnologies, AchievementTypeAnyHeroLevel,
    AchievementTypeAnyTechnologies, AchievementTypeBuildAnyTurrets, AchievementTypeCount, AchievementTypeHasInapp,
    AchievementTypeKillUnits, AchievementTypeLessThan, AchievementTypeRecruitUnits, AchievementTypeTechnologies,
    AchievementTypeTutorialComplete, AchievementsSumaryTasks, AreaConfiguration, AreaInfoVisual, AutoAction,
    AutoActionBuildUnit, AutoActionCheatAddAbility, AutoActionCheatAddResource, AutoActionClick,
    AutoActionClickUnit, AutoActionCloseWindow, AutoActionCreateAbilities, AutoActionDoubleClick, AutoActionExitApp,
    AutoActionFinishBattle, AutoActionMoveSquad, AutoActionPressButton, AutoActionRecruiteUnit, AutoActionRunBattle,
    AutoActionSelectAbility, AutoActionTouchDrag, ChestSlot, ChestSlotFree, Command, CommandActivateShield,
    CommandActivateShieldToUnits, CommandBase, CommandBattleFinished, CommandBuildUnit, CommandCaptureAction,
    CommandCreateAbility, CommandCreateSpamers, CommandCreateUnit, CommandForceSync, CommandForceSyncUnitData,
    CommandGenerateEnergy, CommandGotVeteran, CommandHeroUseSkill, CommandLostConnection, CommandMoveSquads,
    CommandMoveSquadsToTarget, CommandMoveUnit, CommandRecruiteUnit, CommandRecruiteUnitStart, CommandRemoveUnit,
    CommandRessurectHero, CommandRessurectUnit, CommandRestoreConnection, CommandSafeJump, CommandSellUnit,
    CommandSequence, CommandSync, CommandTakeHero, ConditionDontHasUnitsWithLevel, ConditionHasChestInSlot,
    ConditionHasPurchasedItem, ConditionNonPurchasedNoAds, ConditionRating, ConditionTechnology,
    ConditionTutorialComplete, DataAbility, DataAbilityVisual, DataAchievement, DataAchievementVisual, DataAreaInfo,
    DataBaseUserMock, DataBotParameters, DataCardsLadder, DataChest, DataChestVisual, DataHeroLadder, DataLocale,
    DataParams, DataPrice, DataResource, DataResourceVisual, DataRewardAbility, DataRewardByRating, DataRewardChest,
    DataRewardDoubleScore, DataRewardLadder, DataRewardLadderPair, DataRewardNoAds, DataRewardScore,
    DataRewardUnitCards, DataRewardUnitsWithLevel, DataShopProduct, DataShopProductVisual,
    DataShopProductVisualChest, DataShopProductVisualChestForAds, DataShopProductVisualIcon,
    DataShopProductVisualOfferPack, DataShopProductVisualResources, DataSkill, DataSkillActive, DataSkillVisual,
    DataTechnology, DataTechnologyParameter, DataTechnologyVisual, DataTechonolyTier, DataTutorial,
    DataTutorialTestData, DataUnit, DataUnitVisual, DataUnitsDictionary, DataVisualBanner, GameplayAction,
    GameplayActionAddLeadership, GameplayActionChangeSkin, GameplayActionCreateUnit, GameplayActionDeleteUnit,
    GameplayActionEnergyIncrease, GameplayActionHideFog, GameplayCommand, GameplayCommandSequence, HeroSkill,
    HeroSkillVisual, MenuBuyUnitParameters, ModelAbility, ModelAbilitySlot, ModelAchievement, ModelBase,
    ModelFriendsList, ModelHero, ModelTechnology, ModelUnit, ModelUser, Request, RequestAbilityConsume,
    RequestAbilityPurchase, RequestAbilitySelect, RequestAbilityUnlockSlot, RequestAbilityUnselect,
    RequestAcceptFriendlyBattle, RequestAchievementClaimReward, RequestAchievementTaskCreateUnitInBattle,
    RequestAchievementTaskKillUnitInBattle, RequestAddChestForRewardedVideo, RequestAddFriend,
    RequestAddFriendsByFacebook, RequestAddGemsForRewardedVideo, RequestBlockFriend, RequestBoostChest,
    RequestChangePlayerName, RequestCheat, RequestCheatAddAbility, RequestCheatAddBotUser, RequestCheatAddChest,
    RequestCheatAddRating, RequestCheatAddResource, RequestCheatBoostFreeChest, RequestCheatGetMatchReward,
    RequestCheatRemoveAbilities, RequestCheatRemoveChests, RequestCheatSendLog, RequestCheatUnitCardAdd,
    RequestDoubleRewardForAdsAds, RequestFastOpenChest, RequestFinishBattle, RequestFriendlyBattle,
    RequestHeroSelect, RequestLinkFacebook, RequestMonitor, RequestOpenChest, RequestOpenChestFree,
    RequestOpponentUser, RequestPurchaseNonInappProduct, RequestRegistration, RequestRemoveFriend,
    RequestRunOpeninigChest, RequestScenario, RequestSearchUser, RequestSendScenario, RequestStartBattle,
    RequestStatus, RequestTechnologyBase, RequestTechnologyBoost, RequestTechnologyResearch,
    RequestTechnologyResearchInstant, RequestUnitBase, RequestUnitSkillsReset, RequestUnitSkillsTrain,
    RequestUnitUpgradeLevel, RequestUser, RequestUserProfiles, RequestWaitAnswerFriendlyBattle, Response,
    ResponseAcceptBattle, ResponseAchievementChanged, ResponseAchievementTask, ResponseChangedAbility,
    ResponseChangedAbilitySlot, ResponseChangedModelUnit, ResponseChangedNoAds, ResponseChangedPlayerName,
    ResponseChangedSelectedHero, ResponseChangedTechnology, ResponseChangedUserRating, ResponseChestFreeSlotChanged,
    ResponseChestSlotChanged, ResponseDoubleReward, ResponseError, ResponseFriendlyBattle,
    ResponseFriendsListChanged, ResponseLinkFacebook, ResponseMonitorSelect, ResponseOk, ResponseOpponent,
    ResponseRegistration, ResponseResourceSource, ResponseResourcesChanged, ResponseRewardedVideoResult,
    ResponseRewards, ResponseScenario, ResponseSearchProfiles, ResponseStatus, ResponseUpdateVersion, ResponseUser,
    ResponseUserProfiles, ResponseWaitFriendlyBattle, RewardMultiplier, RewardRandomRange, RewardsListHelper,
    SerializedObject, SystemAbilities, SystemAchievements, SystemBotScenarios, SystemCards, SystemChests,
    SystemFriends, SystemMatches, SystemResources, SystemTechnologies, TutorialAction, TutorialActionAnalitics,
    TutorialActionCenterCameraToPos, TutorialActionCenterCameraToUnit, TutorialActionComplete,
    TutorialActionCreateNode, TutorialActionHideUi, TutorialActionHighlightUi, TutorialActionLockMenuUnit,
    TutorialActionLockMovingUnits, TutorialActionLockScrollArea, TutorialActionLockTouches, TutorialActionMoveHand,
    TutorialActionRemoveDoubleTap, TutorialActionRemoveHand, TutorialActionRemoveText,
    TutorialActionSetPropertyToNode, TutorialActionShowCheck, TutorialActionShowDoubleTap, TutorialActionShowText,
    TutorialActionSleep, TutorialActionUnHighlightUi, TutorialActionUnlockMovingUnits,
    TutorialActionWaitCampDestroy, TutorialActionWaitCapture, TutorialActionWaitChestSlotChanged,
    TutorialActionWaitConstructionFinished, TutorialActionWaitCreateUnitFinish, TutorialActionWaitCreateUnitStart,
    TutorialActionWaitEnergy, TutorialActionWaitResponseAbilityChanged, TutorialActionWaitResponseCommand,
    TutorialActionWaitScene, TutorialActionWaitUi, TutorialActionWaitUnitInArea, TutorialActionWaitUnitSelected,
    TutorialActionWaitWindowWasClosed, UnitFilterKind, UnitFilterName, UnitSkill, UnitSkillVisual, UserProfile,
    WaitOpponent
)";

TEST(Protocol, TheRegistryHoldsExactlyTheNamesThatPeersKnow) {
    std::string names = kTypeNames;
    // The raw string brings its line breaks along. Once they are gone, commas and blanks alone
    // separate the names for split_names.
    std::erase(names, '\n');
    // The order is compared as well, so a new class has to be entered at its sorted place.
    // Capitals come before small letters, which puts AchievementTypeTutorialComplete ahead of
    // AchievementsSumaryTasks.
    EXPECT_THAT(Factory::shared().type_names(), testing::ElementsAreArray(split_names(names)));
}

TEST(Protocol, ARequestTravelsWithItsCredentialsFirst) {
    const auto request = support::signedRequest("<RequestStartBattle area_index='3'/>", 57, "k");
    // Set to a value that would be noticed, yet missing from the expected text: this field is not
    // sent.
    request->request_time = 9;
    // The credentials stand before the request's own area_index. The blank before the closing
    // bracket and the line break at the end belong to the text as well.
    EXPECT_EQ(request->getSerializedString(),
              "<RequestStartBattle auth_key=\"k\" user_id=\"57\" version=\"1.8\" area_index=\"3\" />\n");
    // CommandSync is a registered name, but createCommand does not hand out this battle command.
    EXPECT_FALSE(createCommand("<CommandSync/>"));
}

TEST(Protocol, AnswersStateWhatTheirDefaultsWouldHide) {
    support::loadShippedData();
    ResponseAcceptBattle gone;
    // The default is true, as the plain ResponseAcceptBattle below writes nothing, so only false
    // has to appear in the text.
    gone.battle_request_exist = false;
    ResponseRewards friendly;
    // The reference is written by name, so even the placeholder chest appears as
    // chest_data="empty".
    friendly.chest_data = DataStorage::shared().get<DataChest>("empty");
    // Pairs each message with its complete text. Scalars at their defaults vanish, lists stay as
    // empty elements such as new_friends, and the enumerations answer and timer are written even
    // when untouched. A registration without credentials writes none.
    const std::pair<IntrusivePtr<CommandBase>, const char*> cases[] = {
        {Request().execute(), "<Response/>"},
        {Request::error(""), "<ResponseError/>"},
        {make_intrusive<RequestRegistration>(), "<RequestRegistration/>"},
        {make_intrusive<ResponseAcceptBattle>(), "<ResponseAcceptBattle/>"},
        {make_intrusive<ResponseAcceptBattle>(gone), R"(<ResponseAcceptBattle battle_request_exist="false"/>)"},
        {make_intrusive<ResponseChangedUserRating>(), "<ResponseChangedUserRating/>"},
        {make_intrusive<ResponseFriendsListChanged>(),
         "<ResponseFriendsListChanged><new_friends/><new_blocked/></ResponseFriendsListChanged>"},
        {make_intrusive<ResponseRewards>(friendly),
         R"(<ResponseRewards chest_data="empty"><rewards/></ResponseRewards>)"},
        {make_intrusive<ResponseWaitFriendlyBattle>(), R"(<ResponseWaitFriendlyBattle answer="none"/>)"},
        {make_intrusive<ResponseRewardedVideoResult>(), R"(<ResponseRewardedVideoResult timer="reward_video_gems"/>)"},
        {make_intrusive<CommandSequence>(), "<CommandSequence><commands/></CommandSequence>"},
    };
    for (const auto& [message, written] : cases)
        EXPECT_EQ(Factory::to_xml(*message), written) << written;

    // Nope is unknown, and DataUnit is registered but is no command. Both are skipped without
    // spoiling their neighbours, which keep their order.
    const auto read = Factory::shared().create_command<CommandSequence>(
        "<CommandSequence><commands><Nope/><ResponseOk/><DataUnit/><ResponseError error='x'/></commands>"
        "</CommandSequence>");
    EXPECT_EQ(support::outline(read), "[Ok Error: x]");
    EXPECT_EQ(read->current_time, 0);
    // A missing list element is no error and simply leaves the list empty.
    EXPECT_THAT(Factory::shared().create_command<CommandSequence>("<CommandSequence/>")->commands, testing::IsEmpty());
}

TEST(Protocol, ASequenceShowsAVisitorItsNestedMessagesInOrder) {
    // Stands in for an answer and leaves its mark when a visitor arrives. The using declaration is
    // needed because declaring one accept would hide the other overloads of the base class.
    struct Probe : Response {
        Probe(std::string& trace, char mark) : trace(trace), mark(mark) {}
        using Response::accept;
        void accept(IVisitorResponse*) override { trace += mark; }
        // A reference, so that all probes write to the same string and their order becomes
        // visible.
        std::string& trace;
        char mark;
    };
    std::string trace;
    CommandSequence sequence;
    // append_new returns the nested sequence it has just added, so a and b lie one level deeper
    // than c.
    sequence.append_new<CommandSequence>().commands = {make_intrusive<Probe>(trace, 'a'),
                                                       make_intrusive<Probe>(trace, 'b')};
    sequence.commands.emplace_back(make_intrusive<Probe>(trace, 'c'));
    // The probes never touch the visitor, so null will do, but the cast is needed to choose among
    // the overloads of accept. The nested sequence is finished before c gets its turn, which gives
    // "abc".
    sequence.accept(static_cast<IVisitorResponse*>(nullptr));
    EXPECT_EQ(trace, "abc");
}

TEST(Protocol, TheClientsStoreHandsOutThePlayerItselfAndRemembersMisses) {
    // Declared before the store, so the player outlives it.
    const auto user = make_intrusive<ModelUser>();
    user->id = 57;
    DataBaseUserMock store;
    store.initialize(user.get(), 1);
    // Compares the pointers: the store hands out the very object it was given, so changes made
    // through it reach the player directly.
    EXPECT_TRUE(store.get_user(57, LockPolicy::WRITE) == user);
    EXPECT_FALSE(store.get_user(0, LockPolicy::READ));
    // The failed lookup has left an entry for 0. A key in users is therefore no proof that such a
    // player exists.
    EXPECT_TRUE(store.users.contains(0));
    // An unknown id is answered with -1, not with 0.
    EXPECT_EQ(store.get_user_id_by_facebook_id("x"), -1);
}

TEST(BattleMessages, KeepTheirTextAndDropWhatIsNoBattleCommand) {
    // This text is both the input, once strangers are added, and the expected output. It has to be
    // in the exact form that writing produces, with attributes at their defaults left out.
    const std::string sync =
        R"(<CommandForceSync handshake_type="normal_to_lost"><commands><CommandMoveSquads command_id="4" to_x="1234.57">)"
        R"(<squad_ids><item value="10001"/></squad_ids></CommandMoveSquads></commands>)"
        R"(<units><pair key="9"><value h="0"/></pair></units></CommandForceSync>)";
    std::string received = sync;
    // Both added names are registered, but neither is a battle command, so the list drops them and
    // the text comes out as it was before.
    received.insert(received.find("</commands>"), "<WaitOpponent/><RequestUser/>");
    EXPECT_EQ(Factory::serialize_command(Factory::shared().create_command<Command>(received)), sync);

    AreaConfiguration configuration;
    // The flag is set and still not written, so the receiver learns nothing of it.
    configuration.master = true;
    EXPECT_EQ(Factory::to_xml(configuration), "<AreaConfiguration/>");
}

TEST(BattleMessages, ASyncTurnsRoundForItsReceiverAndBearsShortLists) {
    CommandSync sync;
    // Before init the lists have no entries yet. The getters have to answer 0 instead of reading
    // past the end.
    EXPECT_EQ(sync.get_opponent_energy() + sync.get_self_energy_spending(), 0);
    // Gives both lists their entries, which the setters below then fill.
    sync.init();
    sync.set_self_energy(5);
    sync.set_opponent_energy_spending(7);
    // What the sender set as its own energy is read as the opponent's, because the getters take
    // the receiver's point of view. In the same way the spending of 7 noted for the opponent comes
    // back as the receiver's own.
    EXPECT_EQ(sync.get_opponent_energy(), 5);
    EXPECT_EQ(sync.get_self_energy_spending(), 7);
}

/// Notes which of its operations each command calls.
struct VisitRecorder : IVisitorGameplayCommand {
// Each use makes one override that records the class name as text, so that the notes can be
// compared with the names in the registry.
#define ZR_RECORD(Class)                                                                                               \
    void visit(Class*) override {                                                                                      \
        seen.emplace_back(#Class);                                                                                     \
    }
    ZR_RECORD(GameplayCommand)
    ZR_RECORD(CommandSync)
    ZR_RECORD(CommandMoveSquads)
    ZR_RECORD(CommandMoveSquadsToTarget)
    ZR_RECORD(CommandMoveUnit)
    ZR_RECORD(CommandBuildUnit)
    ZR_RECORD(CommandRecruiteUnit)
    ZR_RECORD(CommandRecruiteUnitStart)
    ZR_RECORD(CommandCreateAbility)
    ZR_RECORD(CommandCreateUnit)
    ZR_RECORD(CommandRessurectHero)
    ZR_RECORD(CommandHeroUseSkill)
    ZR_RECORD(CommandSellUnit)
    ZR_RECORD(CommandCaptureAction)
    ZR_RECORD(CommandRessurectUnit)
    ZR_RECORD(CommandCreateSpamers)
    ZR_RECORD(CommandRemoveUnit)
    ZR_RECORD(CommandBattleFinished)
    ZR_RECORD(CommandGotVeteran)
    ZR_RECORD(CommandTakeHero)
    ZR_RECORD(CommandGenerateEnergy)
    ZR_RECORD(CommandActivateShield)
    ZR_RECORD(CommandActivateShieldToUnits)
    ZR_RECORD(CommandSafeJump)
#undef ZR_RECORD

    std::vector<std::string> seen;
};

TEST(BattleMessages, EachCommandReachesTheVisitOfItsOwnClass) {
    VisitRecorder recorder;
    std::vector<std::string> commands;
    for (const std::string& name : Factory::shared().type_names()) {
        // Building as GameplayCommand also serves as the filter: names of other classes give an
        // empty handle and are passed over.
        if (const auto command = Factory::shared().build<GameplayCommand>(name)) {
            command->accept(&recorder);
            commands.push_back(name);
        }
    }
    // Keeps the comparison below from passing on two empty lists if the filter lets nothing
    // through. The number has to grow with each new battle command.
    EXPECT_EQ(commands.size(), 24u);
    // Both lists are filled in the same loop, so their order agrees. A class without an accept of
    // its own would show up here under the name of its base.
    EXPECT_EQ(recorder.seen, commands);
}

// The other client reads these texts, and recordings keep them for later builds.
TEST(BattleMessages, WriteEveryListButOnlyTheScalarsThatDifferFromTheirDefaults) {
    const auto move = make_intrusive<CommandMoveSquads>();
    move->command_id = 7;
    move->squad_ids = {10001, 10004};
    // Has seven digits, of which six are written, so the text says 1234.57 and the rest is lost.
    move->to_x = 1234.567f;
    const auto capture = make_intrusive<CommandCaptureAction>();
    capture->id = 30002;
    capture->side = "opponent";
    const auto sync = make_intrusive<CommandSync>();
    sync->area_timer = 3;
    // Needed before the setters, as it creates the two entries in each energy list. The entries
    // that are not set afterwards are written as 0.
    sync->init();
    sync->set_opponent_energy(5);
    sync->set_self_energy_spending(7);
    // Entered out of order to show that the map is written sorted by key. The health of 0 is
    // written too, since a pair's value is kept whatever it is.
    sync->healths = {{20002, 0}, {10001, 2.5f}};
    const auto forceSync = make_intrusive<CommandForceSync>();
    forceSync->handshake_type = HandshakeType::normal_to_lost;
    forceSync->units[4].y = 12;
    // Setting 0 makes a difference: h does not start at 0, so h="0" is written and read as a
    // stated health. Unit 9 leaves h alone and its text does not mention it.
    forceSync->units[4].h = 0;
    forceSync->units[9].x = -3;

    // Two rows are picked by position further down, 0 for the move and 6 for the forced sync. New
    // rows therefore belong at the end.
    const struct {
        IntrusivePtr<Command> message;
        const char* text;
    } cases[] = {
        {move, R"(<CommandMoveSquads command_id="7" to_x="1234.57">)"
               R"(<squad_ids><item value="10001"/><item value="10004"/></squad_ids></CommandMoveSquads>)"},
        {make_intrusive<CommandMoveSquads>(), "<CommandMoveSquads><squad_ids/></CommandMoveSquads>"},
        {capture, R"(<CommandCaptureAction id="30002" side="opponent"/>)"},
        {make_intrusive<CommandCreateSpamers>(), "<CommandCreateSpamers/>"},
        {sync, R"(<CommandSync area_timer="3"><energy><item value="5"/><item value="0"/></energy>)"
               R"(<energy_spending><item value="0"/><item value="7"/></energy_spending>)"
               R"(<healths><pair key="10001" value="2.5"/><pair key="20002" value="0"/></healths></CommandSync>)"},
        {make_intrusive<CommandLostConnection>(), R"(<CommandLostConnection handshake_type="lost_to_normal"/>)"},
        {forceSync, R"(<CommandForceSync handshake_type="normal_to_lost"><commands/><units>)"
                    R"(<pair key="4"><value y="12" h="0"/></pair><pair key="9"><value x="-3"/></pair>)"
                    R"(</units></CommandForceSync>)"},
        {make_intrusive<GameplayCommandSequence>(), "<GameplayCommandSequence><commands/></GameplayCommandSequence>"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(Factory::serialize_command(message), text);
        // Reading the text and writing it again must give the same text. This also catches a
        // member that is written but not read.
        EXPECT_EQ(Factory::serialize_command(Factory::shared().create_command<Command>(text)), text);
    }

    const auto moved = Factory::shared().create_command<CommandMoveSquads>(cases[0].text);
    // The value read is the rounded one, not the 1234.567 that was set at the start, so both
    // clients agree only on six digits.
    EXPECT_EQ(moved->to_x, 1234.57f);
    EXPECT_EQ(moved->time, 0);
    const auto synced = Factory::shared().create_command<CommandForceSync>(cases[6].text);
    // Distinguishes a unit with a stated health of 0 from one whose health was not sent at all.
    EXPECT_TRUE(synced->units.at(4).is_set_health());
    EXPECT_FALSE(synced->units.at(9).is_set_health());
    // A coordinate missing from the text is read as 0, so leaving out zeros loses nothing.
    EXPECT_EQ(synced->units.at(9).y, 0);
}

TEST(BattleMessages, ARecordingKeepsItsCommandsInOrderAndSkipsTheRest) {
    // Holds five entries of which two survive. CommandNope is unknown, while WaitOpponent and
    // Command are registered but are no GameplayCommand.
    const auto sequence = Factory::shared().create_command<GameplayCommandSequence>(
        R"(<GameplayCommandSequence><commands><CommandRemoveUnit id="5"/><CommandNope/><WaitOpponent/>)"
        R"(<Command/><GameplayCommand time="2.5"/></commands></GameplayCommandSequence>)");
    ASSERT_TRUE(sequence);
    // Has to stop the test on failure, because the lines below index into the list.
    ASSERT_EQ(sequence->commands.size(), 2u);
    EXPECT_EQ(sequence->commands[0]->get_type(), "CommandRemoveUnit");
    EXPECT_EQ(sequence->commands[1]->get_type(), "GameplayCommand");
    EXPECT_EQ(sequence->commands[1]->time, 2.5f);
    // Command can be built when it stands alone, so it was the type of the list that kept it out
    // above, not an unknown name.
    EXPECT_TRUE(Factory::shared().create_command<Command>("<Command/>"));
}

TEST(BattleMessages, AnUnknownHandshakeBuildsNothingAndLeavesAReadOneAsItWas) {
    // An unknown name builds 0, which has no name either, so writing it would give an empty text.
    EXPECT_EQ(HandshakeType("sideways"), 0);
    EXPECT_EQ(HandshakeType("sideways").str(), "");
    HandshakeType direction = HandshakeType::normal_to_lost;
    direction = "sideways";
    EXPECT_EQ(direction, HandshakeType::normal_to_lost);
    // A fresh command starts with lost_to_normal. The unreadable attribute leaves that value
    // standing instead of turning it into 0.
    EXPECT_EQ(Factory::shared()
                  .create_command<CommandLostConnection>(R"(<CommandLostConnection handshake_type="sideways"/>)")
                  ->handshake_type,
              HandshakeType::lost_to_normal);

    EXPECT_EQ(PhotonEvent("LEAVE"), 9);
    EXPECT_EQ(PhotonEvent("MAX"), 10);
    // Names are case-sensitive here too, and the small letters give NONE instead of 9.
    EXPECT_EQ(PhotonEvent("leave"), PhotonEvent::NONE);
    EXPECT_EQ(PhotonEvent(PhotonEvent::LOST_CONNECTION).str(), "LOST_CONNECTION");
}

} // namespace
