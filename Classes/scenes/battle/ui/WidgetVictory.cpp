/*
 * Draws the balance of the two camps' health as a bar of two halves and counts the battle down.
 * Damage to a camp leads to onChanged, which works out both shares and hands each half its
 * percentage and whether it leads; the half then moves its progress, number and star. The clock is
 * polled instead: update reads the time left and raises a notice when a threshold is passed.
 * onLoaded must bind the halves before setController, which draws them straight away.
 */
#include "scenes/battle/ui/WidgetVictory.h"

#include "app/client/Model.h"
#include "core/runtime/Formatters.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Text.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Camp.h"
#include "toolkit/actions/ActionText.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/properties/Properties.h"
#include "toolkit/resources/Localization.h"

namespace {

constexpr float kChangeTime = 0.1f;
/// In percent; each side keeps room for its number.
constexpr float kLeastShare = 15;
// Comes to 85, so that when one side is held at 15 the other gets exactly the rest.
constexpr float kGreatestShare = 100 - kLeastShare;

/// Seconds left. The first is announced in words.
constexpr int kNotices[] = {60, 30, 10, 5, 4, 3, 2, 1};

std::string noticeInWords(int seconds) {
    return fillInNumber(Localization::shared().locale("battle_time_notification_text"), seconds);
}

} // namespace

void WidgetVictory::onLoaded() {
    NodeExt_::onLoaded();
    _timer = &partNamed<engine::Text>(this, "timer");
    _player.bind(this, Side::player, USER()->profile->name);
    _opponent.bind(this, Side::opponent, OPPONENT()->profile->name);
}

void WidgetVictory::Half::bind(engine::Node* root, Side side, const std::string& nickname) {
    // Part names are built from the side's text, as in "progress_player" or "player_name", so one
    // function serves both halves.
    const std::string name = toStr(side);
    progress = &partNamed(root, "progress_" + name);
    container = &partNamed(root, "container_" + name);
    health = &partNamed<engine::Text>(container, "timer_" + name);
    // Held by a counted handle, because show() takes the star off its parent and may put it back
    // much later.
    star = &partNamed(container, "star_" + name);
    partNamed<engine::Text>(&partNamed(root, name + "_name"), "nickname").setString(nickname);
}

void WidgetVictory::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    for (const auto& camp : model()._camps) {
        if (camp->getSide() == Side::player)
            _player.camp = camp.get();
        if (camp->getSide() == Side::opponent)
            _opponent.camp = camp.get();
        // The observer's arguments are ignored, since onChanged reads the health of both camps
        // anew.
        _subscriptions.add(camp->getComponentHealth()->observerDamaged, this, [this](auto...) { onChangeHealth(); });
    }
    _subscriptions.add(model().observerOnlineStatusChanged, this, &WidgetVictory::onChangeOnlineStatus);
    // Both players are marked online until the observer says otherwise.
    onChangeOnlineStatus(Side::player, true);
    onChangeOnlineStatus(Side::opponent, true);
    onChanged();
    // With the time known from here on, a threshold passed before the first update still gets its
    // notice; a start from 0 would miss it.
    _previousTimeLeft = controller->getLeftTime();
}

void WidgetVictory::onChanged() {
    const float own = _player.getHealth();
    const float other = _opponent.getHealth();
    // Health of 300 against 100 gives shares of 75 and 25, while 950 against 50 would give 95 and
    // is held at 85. The test of the sum avoids a division by zero.
    const float share =
        own + other > 0 ? std::clamp(own * 100 / (own + other), kLeastShare, kGreatestShare) : kGreatestShare;
    // On equal health neither side leads, so neither shows a star.
    _player.show(share, own > other);
    _opponent.show(100 - share, other > own);
}

float WidgetVictory::Half::getHealth() const {
    // A half without a camp counts as 0, and health below zero is shown as 0.
    return camp ? std::max(0.f, camp->getComponentHealth()->getCurrentHealth()) : 0;
}

void WidgetVictory::Half::show(float share, bool leads) {
    // Hits can follow each other faster than the tween ends, so each new one replaces the last.
    progress->stopAllActions();
    progress->runAction(engine::progressTo(kChangeTime, share));
    health->stopAllActions();
    health->runAction(ActionText::create(kChangeTime, getHealth()));

    // Each bar stands at its outer end and fills inwards; the number sits in the middle of what is filled.
    const float end = progress->getPosition().x;
    // With the left bar at x -200, a width of 400 and a share of 75, 300 is filled and the number
    // goes to -200 + 150 = -50. A right bar at 200 with a share of 25 has 100 filled, and its
    // number goes to 150.
    const float filled = progress->getContentSize().width * share / 100;
    container->stopAllActions();
    container->runAction(
        engine::moveTo(kChangeTime, {end + (end > 0 ? -filled : filled) / 2, container->getPosition().y}));

    // A hidden star would still take its room.
    star->removeFromParent();
    star->setVisible(leads);
    if (leads)
        container->addChild(star);
    // Comes after the star has been added or left out, so that the size fits the children now
    // present.
    xmlLoader::setProperty(container, xmlLoader::kDoLayout, "auto_size");
}

void WidgetVictory::onChangeOnlineStatus(Side side, bool online) {
    runEvent(toStr(side) + (online ? "_online" : "_offline"));
}

void WidgetVictory::update(float /*dt*/) {
    const float left = getController()->getLeftTime();
    _timer->setString(formatTimeDurationShort(static_cast<int>(left)));
    _timer->setVisible(left > 0);
    // A notice belongs to the frame that passes its threshold, so it comes once. A long frame from
    // 5.2 to 3.9 raises both 5 and 4.
    for (const int seconds : kNotices) {
        if (const auto threshold = static_cast<float>(seconds); _previousTimeLeft > threshold && left <= threshold)
            createNotification(seconds);
    }
    // Stored after the loop, which needs the time of the frame before.
    _previousTimeLeft = left;
}

void WidgetVictory::createNotification(int seconds) {
    const auto notice = xml::scenesBattleUi::load_time_notification<NodeExt_>();
    if (!notice)
        return;
    battleScene().addChild(notice);
    const bool inWords = seconds == kNotices[0];
    partNamed<engine::Text>(notice.get(), "text").setString(inWords ? noticeInWords(seconds) : toStr(seconds));
    notice->runEvent(inWords ? "appearance_text" : "appearance_digit");
}
