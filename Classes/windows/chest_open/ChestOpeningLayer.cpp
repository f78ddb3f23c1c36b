/*
 * Plays the opening of a chest, one reward to a reveal. setRewards queues the rewards, shows the
 * first and reports the opening; each tap then lands in next, which finishes a running reveal,
 * shows another reward, or closes the window when the queue is empty. To show a reward,
 * showNextReward lets it accept this layer, and the matching visit fills in the name, count and
 * picture. The parts are looked up in onLoaded, so the layout must be loaded before setRewards is
 * called.
 */
#include "windows/chest_open/ChestOpeningLayer.h"

#include "app/client/Model.h"
#include "core/device/UserData.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/rewards/RewardKinds.h"
#include "services/analytics/Analytics.h"
#include "toolkit/properties/Properties.h"
#include "toolkit/widgets/SpineNode.h"
#include "windows/chest_open/ChestAnalyticsDataBuilder.h"
#include "windows/common/Parts.h"

namespace {

// Seconds.
constexpr float kFirstReveal = 1;
constexpr float kLaterReveal = 0.5f;
// Must stay above both reveal times, or the tap after a skip would be taken for another skip.
constexpr float kPastAnyReveal = 3;
constexpr float kLongestClip = 2;

/// A reward that had nothing to draw from.
bool namesNoRecord(const zr::DataReward* reward) {
    // A cast gives null for any other kind, so only these three can be found to lack a record.
    const auto* ability = dynamic_cast<const zr::DataRewardAbility*>(reward);
    const auto* cards = dynamic_cast<const zr::DataRewardUnitCards*>(reward);
    const auto* chest = dynamic_cast<const zr::DataRewardChest*>(reward);
    return (ability && !ability->get_non_random_ability()) || (cards && !cards->get_non_random_unit()) ||
           (chest && !chest->get_non_random_chest());
}

void reportOpening(const zr::DataChest& chest, const zr::Rewards& rewards) {
    ChestAnalyticsDataBuilder builder;
    for (const auto& reward : rewards)
        reward->accept(&builder);
    std::array<std::string, 8> texts;
    // The event has room for eight texts: of eleven the last three are dropped, and with three the
    // other five stay empty.
    std::copy_n(builder.getTexts().begin(), std::min(texts.size(), builder.getTexts().size()), texts.begin());
    Analytics::chest_open(chest.name, texts);
}

} // namespace

bool ChestOpeningLayer::init() {
    if (!LayerExt::init())
        return false;
    scheduleUpdate();
    return true;
}

void ChestOpeningLayer::onLoaded() {
    LayerExt::onLoaded();
    _chest = &partAt<SpineNode>(this, "chest_spine");
    _name = &partAt<engine::Text>(this, "name");
    _count = &partAt<engine::Text>(this, "count");
}

NodeExt::Callback ChestOpeningLayer::get_callback_by_description(const std::string& description) {
    if (description == "next")
        return [this](engine::RefCounted*) { next(); };
    return LayerExt::get_callback_by_description(description);
}

void ChestOpeningLayer::setRewards(const zr::DataChest* chest, const zr::Rewards& rewards) {
    xmlLoader::setProperty(_chest, "spineSkeleton", chest->visual.open_animation);
    _chest->playClip("first", false);
    _remaining.assign(rewards.begin(), rewards.end());
    // The visits below dereference the drawn record, so rewards without one must go before the
    // first reveal. If none is left, the first tap after the opening reveal closes the window.
    std::erase_if(_remaining, [](const auto& reward) { return namesNoRecord(reward.get()); });
    if (!_remaining.empty())
        showNextReward();
    runEvent("show_first");
    reportOpening(*chest, rewards);
}

void ChestOpeningLayer::next() {
    // A tap after 0.7 seconds cuts the first reveal short, but in a later one it goes on, as 0.7
    // is past the 0.5 allowed there.
    if (_elapsed < (_isFirstReveal ? kFirstReveal : kLaterReveal)) {
        // Puts the clock past every reveal, so that the next tap moves on.
        _elapsed = kPastAnyReveal;
        stopAnimation();
        runEvent("show_instant");
        if (_isNewHero)
            runEvent("second_new_hero_instant");
        return;
    }

    _elapsed = 0;
    _isFirstReveal = false;
    if (_remaining.empty())
        return disappearance(false);
    // Comes before the clip is chosen, since the visit inside it decides _isNewHero.
    showNextReward();
    runEvent("show_second");
    _chest->playClip(_isNewHero ? "second_hero" : "second", false);
    if (_isNewHero)
        runEvent("second_new_hero");
}

void ChestOpeningLayer::showNextReward() {
    // Only the visit for unit cards sets this, so the flag of the previous reward must be cleared
    // here.
    _isNewHero = false;
    _remaining.front()->accept(this);
    // Removed only after the visit, because the queue's pointer keeps the reward alive during it.
    _remaining.pop_front();
}

void ChestOpeningLayer::stopAnimation() {
    // Advances the clip by two seconds in one step, which carries a clip of up to that length to
    // its end.
    _chest->update(kLongestClip);
}

void ChestOpeningLayer::show(const std::string& name, const std::string& count) {
    _name->setString(name);
    _count->setString(count);
}

void ChestOpeningLayer::showPicture(const std::string& recordName) {
    _chest->setSlotAttachment("icons:" + recordName);
}

void ChestOpeningLayer::visit(zr::DataRewardScore* reward) {
    const auto* currency = zr::DataStorage::shared().get<zr::DataResource>(reward->resource.str());
    show(currency->visual.locale_name->value, toStr(reward->get_non_random_count()));
    showPicture(reward->resource.str());
}

void ChestOpeningLayer::visit(zr::DataRewardChest* reward) {
    show(reward->get_non_random_chest()->visual.locale_name->value, "x1");
}

void ChestOpeningLayer::visit(zr::DataRewardAbility* reward) {
    const zr::DataAbility& ability = *reward->get_non_random_ability();
    show(ability.visual.locale_name->value, "x" + toStr(reward->get_non_random_count()));
    showPicture(ability.name);
}

void ChestOpeningLayer::visit(zr::DataRewardUnitCards* reward) {
    const zr::DataUnit& unit = *reward->get_non_random_unit();
    show(unit.visual.locale_name->value, "x" + toStr(reward->get_non_random_count()));
    showPicture(unit.name);

    const std::string shownKey = "hero_show_in_chest_" + unit.name;
    // A hero is new if the user has its card and the device holds no mark for it. The mark is
    // written at once, so the effect plays for the first such reveal only.
    _isNewHero = USER()->system_cards->find_card(&unit) && !UserData::shared().get<bool>(shownKey);
    if (_isNewHero)
        UserData::shared().write(shownKey, true);
}
