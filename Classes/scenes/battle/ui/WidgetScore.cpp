/*
 * Shows the player's energy and leadership as the model's observers report them. Energy counts
 * towards its new value over half a second while its bar moves alongside; leadership is written at
 * once as used points over the total. Adding or removing a squad also rewrites leadership, and
 * onEnter fills in both.
 */
#include "scenes/battle/ui/WidgetScore.h"

#include "base/Format.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Text.h"
#include "scenes/battle/BattleModel.h"
#include "toolkit/actions/ActionText.h"
#include "toolkit/nodes/RequiredParts.h"

namespace {

constexpr float kCountTime = 0.5f;

} // namespace

void WidgetScore::onLoaded() {
    NodeExt_::onLoaded();
    _energy = &partAt<engine::Text>(this, "energy");
    _leadership = &partAt<engine::Text>(this, "leadership");
    _energyBar = getChildByPath("energy_progress/bar");
}

NodeExt::Callback WidgetScore::get_callback_by_description(const std::string& description) {
    // An empty description gets a callback that does nothing and never reaches the base's lookup.
    if (description.empty())
        return [](auto*) {};
    return NodeExt_::get_callback_by_description(description);
}

void WidgetScore::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    _subscriptions.add(model().observerEnergyChanged, this, &WidgetScore::onchangeEnergy);
    _subscriptions.add(model().observerLeadershipChanged, this, &WidgetScore::onChangeLeadership);
    _subscriptions.add(model().observerSquadAdded, this, [this](int) { onSquadsChanged(); });
    _subscriptions.add(model().observerSquadRemoved, this, [this](int) { onSquadsChanged(); });
}

void WidgetScore::onEnter() {
    NodeExt_::onEnter();
    // The model is read only once the link is connected; until then the texts keep what they hold.
    if (!isConnected())
        return;
    onchangeEnergy(Side::player, static_cast<float>(model().getEnergy(Side::player)));
    onSquadsChanged();
}

void WidgetScore::onchangeEnergy(Side side, float energy) {
    if (side != Side::player)
        return;
    const int limit = model().getEnergyLimit(side);
    // A count that is still running is dropped first, so that two actions never write to the same
    // text.
    _energy->stopAllActions();
    _energy->runAction(ActionText::create(kCountTime, energy, true, "", "/" + toStr(limit)));
    // The bar is optional and the limit is a divisor. With 30 energy out of 120 the bar moves to
    // 25 percent.
    if (_energyBar && limit > 0) {
        _energyBar->stopAllActions();
        _energyBar->runAction(engine::progressTo(kCountTime, energy * 100 / static_cast<float>(limit)));
    }
}

void WidgetScore::onChangeLeadership(Side side, int total) {
    // A total of 10 with 4 points free reads "6/10".
    if (side == Side::player)
        _leadership->setString(engine::format("%d/%d", total - model().getFreeLeadershipPoints(side), total));
}

void WidgetScore::onSquadsChanged() {
    // The squad observers' int is ignored; the total is read anew and the used points follow from
    // it.
    onChangeLeadership(Side::player, model().getLeadership(Side::player));
}
