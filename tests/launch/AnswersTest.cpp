/*
 * Checks what the game does with the server's answers. An answer is handed to a ResponseManager,
 * which changes the model; the model tells its observers, and windows open for some of the
 * answers. The test writes down a word for each notification heard, then compares the words, the
 * model's state and the windows on screen. The same answers are later changed and applied singly,
 * to show what makes a window open.
 */
#include "app/client/transport/ResponseManager.h"
#include "model/Messages.h"
#include "model/rewards/RewardKinds.h"
#include "support/launch/GameTest.h"

namespace {

class Answers : public support::GameTest {
protected:
    Answers() { start(); }

    template <class Signature>
    void listen(Observer<Signature>& observer, const std::string& word) {
        // Whatever arguments the observer passes are ignored; only the fact and the order of the
        // calls are kept.
        subscriptions.add(observer, this, [this, word](auto&&...) { heard += word + " "; });
    }

    static void apply(zr::CommandBase& answer) {
        // The answer picks its own handler in the manager. A sequence goes through the same call,
        // so its parts are applied in the order in which they were appended.
        ResponseManager manager(MODEL());
        answer.accept(&manager);
        settle();
    }

    static const zr::DataChest* chest(const std::string& name) {
        return zr::DataStorage::shared().get<zr::DataChest>(name);
    }

    static zr::Rewards someGold() {
        const auto reward = make_intrusive<zr::DataRewardScore>();
        reward->resource = zr::Resource::gold;
        reward->range.count = 10;
        return {reward};
    }

    std::string heard;
};

TEST_F(Answers, ApplyOneAfterAnotherAndOpenWindowsOnlyForWhatTheyCarry) {
    listen(MODEL().observerResourcesChanged, "resources");
    listen(MODEL().observerChestSlotChanged, "slot");
    listen(MODEL().observerFriendsListChanged, "list");
    listen(MODEL().observerFriendsChanged, "friends");
    listen(MODEL().observerRewards, "rewards");
    listen(MODEL().observerStatus, "status");
    // The player knows friend 3 only. The answer below removes friend 9, which must leave this
    // list as it is and still be announced.
    user().system_friends->friends->list = {3};
    // A pending invitation with the id 42, which must be gone once the answers are applied.
    MODEL().setFriendlyBattleInfo(42, CURRENT_TIME());

    zr::CommandSequence answers;
    auto& gold = answers.append_new<zr::ResponseResourcesChanged>();
    gold.resource = zr::Resource::gold;
    gold.count = 5;
    auto& slot = answers.append_new<zr::ResponseChestSlotChanged>();
    slot.slot_index = 1;
    slot.slot = make_intrusive<zr::ChestSlot>();
    slot.slot->data = chest("silver");
    auto& unknownFriend = answers.append_new<zr::ResponseFriendsListChanged>();
    unknownFriend.removed = true;
    unknownFriend.new_friends = {9};
    auto& rewards = answers.append_new<zr::ResponseRewards>();
    rewards.chest_data = chest("empty");
    rewards.rewards = someGold();
    answers.append_new<zr::ResponseStatus>();
    auto& video = answers.append_new<zr::ResponseRewardedVideoResult>();
    video.timer = zr::UserTimers::reward_video_chest;
    // Seven seconds ago, so that a timer set from the current time instead of the answer's would
    // show.
    const int watchedAt = CURRENT_TIME() - 7;
    video.time = watchedAt;
    video.amount = 10;
    apply(answers);

    // "status" is not among the words, although an empty status answer was in the sequence.
    EXPECT_EQ(heard, "resources slot list friends rewards ");
    EXPECT_EQ(balance(zr::Resource::gold), 5);
    EXPECT_EQ(user().system_chests->slots[1]->data, chest("silver"));
    EXPECT_THAT(user().system_friends->friends->list, testing::ElementsAre(3));
    EXPECT_EQ(MODEL().getFriendlyBattleRequestId(), 0);
    EXPECT_EQ(user().timers.at(zr::UserTimers::reward_video_chest), watchedAt);
    // The empty chest brought rewards and the video brought its amount, yet neither opens a
    // window. Below, the gems' timer and the wooden chest do.
    EXPECT_FALSE(lookUp("chest_open_layer"));
    EXPECT_FALSE(lookUp("dialog_video_reward"));

    video.timer = zr::UserTimers::reward_video_gems;
    // This is still the object inside the sequence, applied here alone, so the sequence has to
    // outlive it.
    apply(video);
    EXPECT_TRUE(isShown("dialog_video_reward"));

    rewards.chest_data = chest("wooden");
    apply(rewards);
    EXPECT_TRUE(isShown("chest_open_layer"));
}

} // namespace
