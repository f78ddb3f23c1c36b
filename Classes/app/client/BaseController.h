#pragma once

#include "core/runtime/Singlton.h"
#include "core/runtime/Subscriptions.h"
#include "model/battle/Side.h"
#include "model/friends/FriendMessages.h"
#include "model/rewards/DataReward.h"
#include "toolkit/nodes/NodeExt.h"

class Model;
class RequestManager;
class UpdateManager;

namespace zr {
class DataAbility;
class DataChest;
class DataTechnology;
class DataUnit;
class GameplayCommandSequence;
} // namespace zr

/// Through it every screen acts on the game: it sends the player's requests, launches scenes, opens windows and shows
/// errors. It is also the last to be asked for a layout's callback words, so it must exist before such a layout loads.
/// The operations are defined by topic in controller/.
class BaseController final : public Singlton<BaseController>, public NodeExt {
public:
    /// The calls that go up the floors; app/launch fills them.
    struct Hooks {
        std::function<void()> runTitle;
        std::function<void(int area, bool waitForever, bool withBot)> runSearch;
        std::function<void(int friendId, bool master)> runFriendlyBattle;
        std::function<void()> clearTutorial;
    };
    static Hooks& hooks();

    // Where the shop opens; a currency's tab is its `zr::Resource` number.
    static constexpr int kShopMain = 0;
    static constexpr int kShopGems = 1;
    static constexpr int kShopGold = 2;

    BaseController();
    ~BaseController() override;

    /// Replaces the request and update managers; requests under way are forgotten.
    void clear();
    Model& getModel() const { return *_model; }
    RequestManager& getRequestManager() const { return *_requests; }
    UpdateManager& getUpdateManager() const { return *_updates; }
    /// While set, a lost connection raises no error. Sending a battle's result clears it.
    void setIgnoreWebServerDisconnect(bool ignore) { _ignoreWebServerDisconnect = ignore; }
    int getMatchesCountForSession() const { return _matchesCount; }
    std::string getCurrentSceneOrWindowName() const;
    /// Once a second: sends for the profiles that are wanted.
    void update(float dt);
    Callback get_callback_by_description(const std::string& text) override;

    // Scenes.
    void runTitleScene();
    /// With `check` it first tests the rating, and warns of full chest slots and idle ability slots.
    void runSearchOpponentScene(int area, bool check, bool waitForever, bool withBot);
    void runBotArea(int area) { runSearchOpponentScene(area, false, false, true); }
    void runTrainingCamp() { runBotArea(0); }
    /// The invited player, who is not the master, also accepts the invitation.
    void runFriendlyBattle(int friendId, bool master);

    // Windows.
    void openWindowShop(const std::string& placement, int tab);
    void openWindowShopWithScrollToItem(const std::string& placement, const std::string& item);
    void openWindowHeroRoom();
    void openWindowAbilities();
    void openWindowAchievements();
    void openWindowTechnologies();
    void openWindowSettings();
    void openWindowRateUs();
    /// Shows a waiting invitation instead, when there is one.
    void openWindowFriends();
    void openWindowOpenChest(const zr::DataChest* chest, const zr::Rewards& rewards);
    void showDialogAcceptFriendlyBattle(int inviterId);
    void showDialogChangePlayerName();
    void showDialogResetUnitSkills(const zr::DataUnit* unit);
    void showDialogVideoAdsReward(int amount);

    // Messages and errors. A text is a localisation key, holds keys between "#" marks, or is plain.
    /// Dropped while another message shows. An `action` takes the place of closing the dialog.
    void showMessage(const std::string& text, const std::string& buttonText = {}, std::function<void()> action = {});
    void onCriticalError(const std::string& text);
    void onLostConnection();
    /// Every other call shows a video, unless the player has bought them off.
    void playSkippableAdsVideo(const std::string& placement);

    // The player's requests. Each does nothing when it cannot apply or is already under way; a shortage shows a message
    // or opens the shop. Offline, the answer and its observers run before the call returns.
    void requestOpenChestFree();
    void requestRunOpeninigChest(int slot);
    void requestOpenChest(int slot);
    void requestFastOpenChest(int slot);
    void requestBoostChest(int slot);

    void requestBuyAbility(const zr::DataAbility* ability);
    void requestSelectAbility(int slot, const zr::DataAbility* ability);
    void requestUnselectAbility(const zr::DataAbility* ability);
    void requestConsumeAbility(const zr::DataAbility* ability);
    void requestUnlockSlot(int slot);
    void requestUnlockSlotByRewardedVideo(int slot);

    void requestUnitUpgradeLevel(const zr::DataUnit* unit);
    /// Sends the skill levels that the card holds now.
    void requestUnitSkillsTrain(const zr::DataUnit* unit);
    /// Like the others that give a bool: whether it was sent.
    bool requestUnitSkillsReset(const zr::DataUnit* unit);
    void requestHeroSelect(const zr::DataUnit* unit);

    void requestResearchTechnology(const zr::DataTechnology* technology);
    void requestInstantResearchTechnology(const zr::DataTechnology* technology);
    void requestBoostTechnology(const zr::DataTechnology* technology);

    bool requestPurchaseNonInappProduct(const std::string& productName);
    void requestAddGemsFromRewardedVideo();
    void requestAddChestFromRewardedVideo();
    void requestDoubleRewardForAds(int gold);

    bool requestAddFriend(int id);
    void requestRemoveFriend(int id);
    void requestUnblockFriend(int id);
    void requestAddFriendsByFacebook(const std::vector<std::string>& socialIds);
    void requestFriendlyBattle(int id);
    void requestCancelFriendlyBattle(int id);
    void requestWaitAnswerFriendlyBattle(int id);
    void requestAnswerFriendlyBattle(int id, zr::BattleAnswer answer);
    void requestAcceptFriendlyBattle(int id) { requestAnswerFriendlyBattle(id, zr::BattleAnswer::accept); }
    void requestDeclineFriendlyBattle(int id) { requestAnswerFriendlyBattle(id, zr::BattleAnswer::decline); }
    void requestBlockFriendlyBattle(int id);

    /// A whole number is taken for an id, anything else for a name.
    bool requestSearchProfiles(const std::string& text);
    void requestChangePlayerName(const std::string& name);
    void requestLinkFacebook(const std::string& socialId);
    /// Adds the id to the next batch.
    void requestProfile(int id);

    /// The `scenarioId` of a battle that followed no recorded scenario.
    static constexpr int kNoScenario = -1;
    /// The answer's rewards open the result window of the running scene. Times are seconds.
    void requestFinishBattle(int area, Side defeated, int matchLength, const std::string& endingType,
                             const std::string& opponentType, const std::string& battleId, int timeLeft, bool hadRadar,
                             int scenarioId, bool friendly);
    void requestSendScenario(const zr::GameplayCommandSequence& recording, int area, int variant, bool won,
                             const std::string& side);
    void requestInfoCreateUnitInBattle(const std::string& unitName);
    void requestInfoKillUnitInBattle(const std::string& unitName);
    void requestAchievementClaimReward(const std::string& achievementName);

private:
    void onCreate() override;
    void skipTutorial();
    /// Both give true when they have taken the search over.
    bool warnOfFullChestSlots(const std::function<void()>& startSearch);
    bool offerToFillAbilitySlot(const std::function<void()>& startSearch);
    /// Opens the shop when the player has not.
    bool canAfford(zr::Resource currency, int cost, const std::string& placement, int tab);
    /// Shows what is wrong when it is not.
    bool isNameLengthValid(const std::string& name);
    void blockFriend(int id, bool blocked);

    std::shared_ptr<Model> _model;
    std::unique_ptr<UpdateManager> _updates;
    std::unique_ptr<RequestManager> _requests;
    Subscriptions _subscriptions;
    int _matchesCount = 0;
    int _skippableVideoCalls = 0;
    bool _ignoreWebServerDisconnect = false;
    bool _warnedOfFullChestSlots = false;
};
