/*
 * Keeps the counters in step with the model. Resource and rating events lead to changeCount, which
 * sets the text or lets it run to the new value, while the time event refreshes only the video
 * item. Both ways end in the event "arrange", since a change in width or visibility moves the rest
 * of the row. A counter that the layout lacks is skipped.
 */
#include "windows/common/WidgetBank.h"

#include "app/client/Model.h"
#include "toolkit/actions/ActionText.h"
#include "toolkit/nodes/NodeLookup.h"

constexpr float kCountSeconds = 0.5f;
// The row is laid out in drawing order, and its width ends with the last visible child.
constexpr int kFirstInRow = -1;
constexpr int kLastInRow = 99;

bool WidgetBank::init() {
    _subscriptions.add(MODEL().observerResourcesChanged, this, &WidgetBank::onResourcesChanged);
    _subscriptions.add(MODEL().observerRatingChanged, this, &WidgetBank::onRatingChanged);
    _subscriptions.add(MODEL().observerTime, this, [this](int) { updateRewardedVideoItem(); });
    return Extended::init();
}

void WidgetBank::onLoaded() {
    NodeExt::onLoaded();
    onResourcesChanged();
    onRatingChanged();
    runEvent("arrange");
}

void WidgetBank::onResourcesChanged() {
    using zr::Resource;
    for (const Resource currency :
         {Resource::gems, Resource::gold, Resource::gear_1, Resource::gear_2, Resource::gear_3}) {
        if (auto* text = getNodeByPath<engine::Text>(this, currency.str() + "/value"))
            changeCount(*text, USER()->system_resources->resources.at(currency));
    }
}

void WidgetBank::onRatingChanged() {
    if (auto* text = getNodeByPath<engine::Text>(this, "rating/value"))
        changeCount(*text, USER()->get_rating());
}

void WidgetBank::changeCount(engine::Text& text, int value) {
    // In every case: a count that ran on would end at a balance that is no longer true.
    text.stopAllActions();
    // An empty text has no number to count from, and a widget that is not running would not play
    // the action, so the value is set at once.
    if (text.getString().empty() || !isRunning())
        text.setString(toStr(value));
    else if (text.getString() != toStr(value))
        text.runAction(ActionText::create(kCountSeconds, static_cast<float>(value)));
    updateRewardedVideoItem();
}

void WidgetBank::updateRewardedVideoItem() {
    if (engine::Node* item = getChildByName("video_item")) {
        const bool due =
            USER()->get_left_time_to_rewarded_video(zr::UserTimers::reward_video_gems, CURRENT_TIME()) <= 0;
        item->setVisible(due);
        // An order of -1 puts the item ahead of siblings at the default 0, and 99 puts it behind
        // them.
        item->setLocalZOrder(due ? kFirstInRow : kLastInRow);
    }
    runEvent("arrange");
}
