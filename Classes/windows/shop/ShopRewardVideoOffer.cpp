/*
 * Switches a rewarded video's item between ready and waiting. onLoaded picks the user timer from
 * the "reward_type" parameter, and onTimeChanged compares it with the clock on every tick, as well
 * as after loading and on entering the scene.
 */
#include "windows/shop/ShopRewardVideoOffer.h"

#include "app/client/Model.h"
#include "core/runtime/Formatters.h"
#include "engine/widgets/Text.h"
#include "windows/common/Parts.h"

bool ShopRewardVideoOffer::init() {
    _subscriptions.add(MODEL().observerTime, this, &ShopRewardVideoOffer::onTimeChanged);
    return Extended::init();
}

// Back from a video's reward, the button must not wait for the next tick of the clock.
void ShopRewardVideoOffer::onEnter() {
    Extended::onEnter();
    onTimeChanged(CURRENT_TIME());
}

void ShopRewardVideoOffer::onLoaded() {
    const std::string type = getParamCollection().get("reward_type");
    if (type == "gems")
        _timer = zr::UserTimers::reward_video_gems;
    else if (type == "chest")
        _timer = zr::UserTimers::reward_video_chest;
    onTimeChanged(CURRENT_TIME());
}

void ShopRewardVideoOffer::onTimeChanged(int now) {
    // Without a timer the time left is 0, so an item of another reward type is shown as ready.
    const int left = _timer ? USER()->get_left_time_to_rewarded_video(*_timer, now) : 0;
    const bool due = left == 0;
    partNamed<engine::Widget>(this, "button").setEnabled(due);
    partNamed(this, "cost").setVisible(due);
    partNamed(this, "unavailabled").setVisible(!due);
    partNamed<engine::Text>(this, "timer").setString(formatTimeDuration(left));
    // These decorations are optional, unlike the parts above, so each is looked up and skipped if
    // the layout lacks it.
    for (const char* name : {"back_animation", "cost_gems", "notification"}) {
        if (engine::Node* lure = findNodeWithName(this, name))
            lure->setVisible(due);
    }
}
