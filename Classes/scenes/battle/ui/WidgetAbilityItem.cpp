/*
 * Ties an ability's button to the user's stock and to the battle's cooldown. Selecting it hands
 * place to the input as the callback for the field, and place asks the controller to create the
 * ability. The count and icons change on events, while the progress is read anew in update.
 * setData comes after onLoaded and before setController, because the battle's handlers read the
 * ability's name without a check.
 */
#include "scenes/battle/ui/WidgetAbilityItem.h"

#include "app/client/Model.h"
#include "engine/render/ProgressTimer.h"
#include "engine/widgets/Text.h"
#include "model/abilities/DataAbility.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/ui/WidgetAbilities.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/properties/Images.h"
#include "toolkit/properties/Properties.h"

void WidgetAbilityItem::onLoaded() {
    uiLayoutExt::onLoaded();
    _progress = &partNamed<engine::ProgressTimer>(this, "progress");
}

void WidgetAbilityItem::setData(const zr::DataAbility* ability) {
    _ability = ability;
    setTexture(&partNamed<engine::Sprite>(this, "icon_normal"), ability->visual.gameplay_icon);
    setTexture(&partNamed<engine::Sprite>(this, "icon_disabled"), ability->visual.gameplay_icon_disabled);
    const engine::Size size = _progress->getContentSize();
    xmlLoader::setProperty(_progress, xmlLoader::kImage, ability->visual.gameplay_icon);
    // The size from the layout is put back, so the new image cannot change the size of the
    // progress.
    _progress->setContentSize(size);
    onAbilityChanged();
}

void WidgetAbilityItem::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    _subscriptions.add(MODEL().observerAbilityChanged, this, &WidgetAbilityItem::onAbilityChanged);
    _subscriptions.add(model().observerAbilityCreated, this, &WidgetAbilityItem::onAbilityCreated);
    _subscriptions.add(model().observerAbilityReadyToUse, this, &WidgetAbilityItem::onAbilityReadyToUse);
    scheduleUpdate();
    // The call in setData returns early while no battle is connected, so this one fills in the
    // count and the icons.
    onAbilityChanged();
}

NodeExt::Callback WidgetAbilityItem::get_callback_by_description(const std::string& description) {
    if (description == "select")
        return [this](auto*) { selectAbility(); };
    if (description == "unselect") {
        return [this](auto*) {
            unselectAbility();
            input().setCreateUnitMode(false);
        };
    }
    return uiLayoutExt::get_callback_by_description(description);
}

int WidgetAbilityItem::ownedCount() const {
    const zr::ModelAbility* owned = USER()->system_abilities->find_model(_ability);
    return owned ? owned->storage_count : 0;
}

const AbilityColldown& WidgetAbilityItem::cooldown() const {
    return model().getAbilityInfo(Side::player, _ability->name);
}

// During a cooldown with 2 in stock the count reads 2 and the disabled icon shows, yet the button
// stays enabled; selectAbility is what turns the press down then. At a count of 0 the button
// itself is disabled.
void WidgetAbilityItem::onAbilityChanged() {
    if (!_ability || !isConnected())
        return;
    const int count = ownedCount();
    const bool usable = count > 0 && cooldown().canUse();
    partNamed<engine::Text>(this, "count").setString(toStr(count));
    partNamed(this, "icon_normal").setVisible(usable);
    partNamed(this, "icon_disabled").setVisible(!usable);
    partNamed<engine::Widget>(this, "button_select").setEnabled(count != 0);
}

void WidgetAbilityItem::update(float /*dt*/) {
    if (isConnected())
        _progress->setPercentage(ownedCount() > 0 ? cooldown().getProgress() * 100 : 0);
}

void WidgetAbilityItem::onAbilityCreated(Side side, const std::string& name) {
    runEventIfOwn("start_progress", side, name);
}

void WidgetAbilityItem::onAbilityReadyToUse(Side side, const std::string& name) {
    runEventIfOwn("finish_progress", side, name);
    onAbilityChanged();
}

// The battle reports abilities by side and name, so this filters out the opponent's and those of
// the other buttons.
void WidgetAbilityItem::runEventIfOwn(const std::string& event, Side side, const std::string& name) {
    if (side == Side::player && name == _ability->name && ownedCount() > 0)
        runEvent(event);
}

void WidgetAbilityItem::selectAbility() {
    if (!isConnected() || !cooldown().canUse())
        return;
    // This resets the look of the whole bar, this button included, so showSelected(true) has to
    // come after it.
    _bar->unselectAll();
    input().setCreateUnitMode(true, std::bind_front(&WidgetAbilityItem::place, this));
    showSelected(true);
}

void WidgetAbilityItem::showSelected(bool selected) {
    partNamed(this, "button_select").setVisible(!selected);
    partNamed(this, "button_unselect").setVisible(selected);
}

// A tap that the controller refuses leaves the button selected for another try. A gesture that is
// not a tap places nothing and unselects the button.
bool WidgetAbilityItem::place(engine::Vec2 point, bool isTap) {
    const bool placed = isTap && getController()->requestCreateAbility(Side::player, _ability, point);
    if (placed || !isTap)
        unselectAbility();
    return placed;
}
