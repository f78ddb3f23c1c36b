/*
 * Fills the result window and runs its buttons. The defeated side must be set before
 * showPlayerInfo, which reads it to choose the winner. setRewards sends the rewards through the
 * visit overloads, and the gold amount is kept for the double reward. That offer goes from
 * askForVideo to the reward callback, which sends the request, and the response comes back through
 * the observer to update the gold item.
 */
#include "scenes/battle/windows/BattleResultLayer.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "model/rewards/RewardKinds.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/properties/Images.h"
#include "toolkit/properties/Properties.h"
#include "toolkit/widgets/Button.h"

using engine::Text;

namespace {

bool canBefriend(const zr::ModelUser& other) {
    return other.id > 0 && other.id != USER()->id && !USER()->system_friends->has_friend(other.id);
}

// The change is cut to what the rating can lose: 20 with -30 shows -20, and 0 with -30 shows +0 in
// green.
void showRating(engine::Node* row, int rating, int change) {
    // A rating does not fall below 0.
    change = std::max(change, -std::max(rating, 0));
    partNamed<Text>(row, "before").setString(toStr(rating));
    Text* text = &partNamed<Text>(row, "change");
    text->setString((change >= 0 ? "+" : "") + toStr(change));
    text->setColor(change >= 0 ? engine::kGreen : engine::kRed);
    // Comes after the texts, since the row's size depends on them.
    xmlLoader::setProperty(row, xmlLoader::kDoLayout, "auto_size");
}

} // namespace

bool BattleResultLayer::init() {
    _subscriptions.add(MODEL().observerDoubleReward, this, &BattleResultLayer::onGotDoubleRewardResponse);
    return LayerExt::init();
}

NodeExt::Callback BattleResultLayer::get_callback_by_description(const std::string& description) {
    if (description == "double_reward")
        return [this](auto*) { askForVideo(); };
    if (description == "add_friend")
        return [this](auto*) { addFriend(); };
    return LayerExt::get_callback_by_description(description);
}

// accept calls back the visit overload for the reward's type. A layout without a rewards node
// skips them all and leaves _gold as it was.
void BattleResultLayer::setRewards(const zr::Rewards& rewards) {
    if (!getChildByPath("rewards"))
        return;
    for (const auto& item : rewards)
        item->accept(this);
}

void BattleResultLayer::visit(zr::DataRewardScore* ctx) {
    ASSERT(!ctx->is_random());
    ASSERT(ctx->resource == zr::Resource::gold);
    _gold = ctx->get_non_random_count();
    showReward("gold", toStr(_gold), zr::DataStorage::shared().get<zr::DataResource>("gold")->visual.icon);
}

void BattleResultLayer::visit(zr::DataRewardChest* ctx) {
    ASSERT(!ctx->is_random());
    if (const zr::DataChest* chest = ctx->get_non_random_chest())
        showReward("chest", "x1", chest->visual.icon_victory);
}

void BattleResultLayer::visit(zr::DataRewardAbility* /*ctx*/) {
    ASSERT(0);
}

// The name serves twice: "gold" means the child rewards/gold and the event show_gold.
void BattleResultLayer::showReward(const std::string& name, const std::string& count, const std::string& icon) {
    engine::Node* item = &partAt(this, "rewards/" + name);
    partAt<Text>(item, "count").setString(count);
    setTexture(&partAt<engine::Sprite>(item, "icon"), icon);
    runEvent("show_" + name);
}

// If the opponent is defeated the player's card shows the win, and the reverse; a draw gives two
// defeats. While _defeated is still unknown, the opponent's card shows the win.
void BattleResultLayer::showPlayerInfo(Side side, int rating, int change) {
    const bool own = side == Side::player;
    engine::Node* card = findNodeWithName(this, toStr(side));
    const auto user = own ? USER() : OPPONENT();
    if (!card || !user)
        return;
    // A draw is a defeat for both.
    const bool won = own ? _defeated == Side::opponent : _defeated != Side::opponent && _defeated != Side::both;
    partNamed(card, "back_player").setVisible(own);
    partNamed(card, "back_opponent").setVisible(!own);
    partNamed<Text>(card, "player_name").setString(user->profile->name);
    partNamed(card, "text_win").setVisible(won);
    partNamed(card, "text_def").setVisible(!won);
    partNamed(card, "button_add_friend").setVisible(!own && canBefriend(*user));
    showRating(&partNamed(card, "rating"), rating, change);
}

void BattleResultLayer::addFriend() {
    BaseController::shared().requestAddFriend(OPPONENT()->id);
    auto* button = &partNamed<Button>(&partNamed(this, "opponent"), "button_add_friend");
    // Keeps a second tap from sending the request again.
    button->setEnabled(false);
    xmlLoader::setProperty(button, xmlLoader::kText, "#button_add_friend_disabled#");
}

void BattleResultLayer::showDoubleReward(bool offered) {
    if (engine::Node* offer = getChildByPath("double_reward"))
        offer->setVisible(offered);
}

void BattleResultLayer::askForVideo() {
    // Set on asking, whether or not the video is watched to its end; disappearance reads it.
    _videoRequested = true;
    showRewardedVideo("match_reward");
}

// The request carries the amount before doubling. The offer is hidden at once, so that it cannot
// be taken again while the response is on its way.
void BattleResultLayer::reward() {
    onVideoFinished();
    BaseController::shared().requestDoubleRewardForAds(_gold);
    showDoubleReward(false);
}

void BattleResultLayer::onGotDoubleRewardResponse(int gold) {
    showDoubleReward(false);
    if (engine::Node* item = getChildByPath("rewards/gold")) {
        partAt(item, "x2").setVisible(true);
        partAt<Text>(item, "count").setString(toStr(gold));
    }
}

void BattleResultLayer::disappearance(bool /*forced*/) {
    BaseController::shared().runTitleScene();
    // No closing ad for a player who asked for the rewarded video, nor in area 0.
    if (!_videoRequested && _areaIndex > 0)
        BaseController::shared().playSkippableAdsVideo("match_end");
}
