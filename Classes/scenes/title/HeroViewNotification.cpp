/*
 * Shows or hides itself by the Notifier's answer, asked on entering and at each unit change, and
 * opens the hero room on a click.
 */
#include "scenes/title/HeroViewNotification.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "engine/widgets/Button.h"
#include "windows/common/Notifier.h"
#include "windows/common/Parts.h"

bool HeroViewNotification::init() {
    _subscriptions.add(MODEL().observerUnitChanged, this, [this](const zr::DataUnit*) { onChanged(); });
    return Extended::init();
}

void HeroViewNotification::onEnter() {
    Extended::onEnter();
    onChanged();
}

void HeroViewNotification::onChanged() {
    setVisible(Notifier::shared().hasNewHero());
    if (!isVisible())
        return;
    fitToChildren(*this);
    auto& back = partNamed<engine::Button>(this, "back");
    // The button takes the width that the fit has just given but keeps its own height.
    back.setContentSize({getContentSize().width, back.getContentSize().height});
    back.setClickCallback([this](engine::RefCounted*) { onClick(); });
}

void HeroViewNotification::onClick() {
    BaseController::shared().openWindowHeroRoom();
}
