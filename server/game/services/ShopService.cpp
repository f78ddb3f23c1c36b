/*
 * Sells shop products for gems and rewards watched videos. Each handler makes its checks before it
 * changes anything, then gathers the effects in the sender's pending changes, which become the
 * answer. A purchase is limited by stock and gems, a video by its own timer.
 */
#include "model/DataStorage.h"
#include "model/framework/Containers.h"
#include "model/rewards/RewardAcceptor.h"
#include "server/game/services/Services.h"

namespace server {

namespace {

using zr::Resource;
using Source = zr::ResponseResourceSource;

/// The catalogue sells again and again; an offer of the day sells once.
bool isOnSale(const zr::DataShopProduct* product, const zr::ModelUser& user) {
    const zr::DataParams& params = zr::game_params();
    // A product in both lists stays on sale after a purchase. Products meant for a video are
    // refused even if listed, so they can't be had by a purchase request.
    const bool listed = zr::in_list(params.shop_products, product) ||
                        (zr::in_list(params.shop_offers, product) && !user.has_purchased(product->name));
    return listed && !product->rewarded_video && zr::all_hold(product->conditions, &user);
}

/// With none of the acceptor's options: the buyer gets exactly what the shop showed.
Answer grant(const Visit& visit, const zr::DataShopProduct& product, const char* source) {
    // The acceptor works on the sender directly, but its changes are only returned: the caller has
    // to push them for the client to learn of them.
    zr::RewardAcceptor acceptor;
    acceptor.initialize(&visit.sender, nullptr, visit.now);
    acceptor.source = source;
    acceptor.item_type = product.name;
    acceptor.grant(product.rewards);
    return acceptor.get_changes();
}

bool isVideoDue(const Visit& visit, zr::UserTimers timer) {
    // Gems and chests pass different timers, so watching for one doesn't use up the other.
    return visit.sender.get_left_time_to_rewarded_video(timer, visit.now) == 0;
}

Answer countVideo(const Visit& visit, zr::UserTimers timer, int amount) {
    // This restarts the wait, so it must come after the check that the video is due.
    visit.sender.reset_time_rewarded_video(timer, visit.now);
    auto& result = visit.sender.push_new<zr::ResponseRewardedVideoResult>();
    result.amount = amount;
    result.time = visit.now;
    result.timer = timer;
    return visit.sender.pending_changes;
}

} // namespace

Answer serve(Visit& visit, const zr::RequestPurchaseNonInappProduct& request) {
    zr::ModelUser& user = visit.sender;
    const zr::DataShopProduct& product = *request.data;
    // Stock and gems are both checked before the price is taken, so a refusal leaves the player
    // unchanged.
    if (!isOnSale(&product, user) || !user.system_resources->has_resource(Resource::gems, product.cost_in_gems))
        return zr::Request::error("Cannot purchase item");

    user.system_resources->sub_resource(&user, Resource::gems, product.cost_in_gems);
    user.push_change(grant(visit, product, Source::SHOP));
    // A name is recorded once however often the product is bought. This record is what takes an
    // offer of the day off sale for the player.
    if (!user.has_purchased(product.name))
        user.purchased_products.push_back(product.name);

    // No other answer carries purchases or multipliers. The player must not end up holding a list that holds it.
    const IntrusivePtr<zr::CommandSequence> answer = std::exchange(user.pending_changes, nullptr);
    // The player is added last, after the gems, rewards and purchase record have changed, so the
    // client ends with the final state.
    answer->append_new<zr::ResponseUser>().user = visit.shownPlayer(user.id);
    return answer;
}

Answer serve(Visit& visit, const zr::RequestAddGemsForRewardedVideo&) {
    if (!isVideoDue(visit, zr::UserTimers::reward_video_gems))
        return zr::Request::error("Cannot reward video");
    const int gems = zr::game_params().reward_video_amount;
    visit.sender.system_resources->add_resource(&visit.sender, Resource::gems, gems);
    visit.sender.push_change(Source::make(Resource::gems, gems, Source::ADS, "video"));
    return countVideo(visit, zr::UserTimers::reward_video_gems, gems);
}

Answer serve(Visit& visit, const zr::RequestAddChestForRewardedVideo&) {
    if (!isVideoDue(visit, zr::UserTimers::reward_video_chest))
        return zr::Request::error("Cannot reward video");
    // The product is fetched by its fixed name and granted without the sale check, which would
    // refuse a video product. Only the timer limits it.
    visit.sender.push_change(
        grant(visit, *zr::DataStorage::shared().get<zr::DataShopProduct>("chest_free_ads"), Source::ADS));
    // The amount is 0 because no gems are counted here; the chest is reported by the granted
    // changes.
    return countVideo(visit, zr::UserTimers::reward_video_chest, 0);
}

} // namespace server
