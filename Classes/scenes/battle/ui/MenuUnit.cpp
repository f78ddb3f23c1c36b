#include "scenes/battle/ui/MenuUnit.h"

#include "engine/input/Listeners.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/widgets/Button.h"

namespace {

/// A touch that has gone further pans the camera, and leaves the menu open.
constexpr float kTapSlack = 50;

void showPrice(Button* button, int price) {
    partAt<engine::Text>(button, "cost/value").setString(toStr(price));
}

NodeExt::Callback whenEnabled(std::function<void()> action) {
    return [action = std::move(action)](engine::RefCounted* sender) {
        const auto* widget = dynamic_cast<engine::Widget*>(sender);
        if (widget && widget->isEnabled())
            action();
    };
}

/// Moves `at` inwards until `reach` around it fits, but lets it leave the screen with what the menu stands on.
float keepInView(float at, float reach, float length) {
    return at + std::clamp(std::clamp(at, reach, length - reach) - at, -reach, reach);
}

} // namespace

bool MenuUnit::init() {
    if (!LayerExt::init())
        return false;
    setDispatchKeyBack(false);

    const auto listener = make_intrusive<engine::MultiTouchListener>();
    listener->onBegan = [this](const engine::Touches&, engine::Event&) { _touchMoved = false; };
    listener->onMoved = [this](const engine::Touches& touches, engine::Event&) {
        for (const auto& touch : touches)
            _touchMoved |= touch->getLocation().distance(touch->getStartLocation()) > kTapSlack;
    };
    listener->onEnded = [this](const engine::Touches&, engine::Event&) {
        if (!_touchMoved && !model().isTrainingCamp())
            close();
    };
    addListener(listener);
    return true;
}

bool MenuUnit::init(const std::vector<std::string>& units, const std::string& action) {
    _units = units;
    xmlLoader::macros::set("action", action);
    return init();
}

void MenuUnit::onLoaded() {
    LayerExt::onLoaded();
    _sellButton = dynamic_cast<Button*>(getChildByPath("sell_unit"));
}

void MenuUnit::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    BattleModel& battle = model();
    const auto refresh = [this](auto&&...) { changeButtons(); };
    _subscriptions.add(battle.observerEnergyChanged, this, refresh);
    _subscriptions.add(battle.observerLeadershipChanged, this, refresh);
    _subscriptions.add(battle.observerUnitAdded, this, refresh);
    _subscriptions.add(battle.observerUnitRemoved, this, &MenuUnit::onUnitDeath);
    _subscriptions.add(battle.observerUnitSelected, this, [this](const Unit* unit) {
        if (unit != _parentUnit)
            close();
    });
    partNamed(this, "button_tutor").setVisible(battle.isTrainingCamp());
    createButtons();
    changeButtons();
}

void MenuUnit::setTurretSlotView(TurretSlotView* slot) {
    _slot = slot;
    changeButtons();
}

void MenuUnit::createButtons() {
    const xmlLoader::BookedDirectory booked(this);
    for (const std::string& unit : _units) {
        if (!getController()->canBuyUnit(Side::player, unit))
            continue;
        xmlLoader::macros::set("name", "button_" + toStr(_offers.size()));
        xmlLoader::macros::set("unit", unit);
        const auto button = xml::scenesBattleUiMenuUnit::load_button<Button>();
        ASSERT(button);
        addChild(button);
        _offers.push_back({unit, button.get()});
    }
}

void MenuUnit::changeButtons() {
    int offered = 0;
    for (const Offer& offer : _offers)
        offered += changeButton(offer);
    runEvent("set_buttons_count_" + toStr(offered));
    if (_sellButton && _slot && _slot->getUnit())
        showPrice(_sellButton, _slot->getUnit()->getData()->get_sell_cost());
}

bool MenuUnit::changeButton(const Offer& offer) {
    const BattleModel& battle = model();
    const auto* record = zr::DataStorage::shared().get<zr::DataUnit>(offer.unit);
    const int price = record->kind == zr::UnitKind::squad ? getController()->getCostSquad(record, Side::player)
                                                          : getController()->getCostTurret(record, Side::player);
    const bool affordable =
        record->leadership <= battle.getFreeLeadershipPoints(Side::player) && price <= battle.getEnergy(Side::player);
    const bool offered = zr::ModelUser::is_unit_availabled(offer.unit, battle._areaConfiguration->index);
    offer.button->setEnabled(offered && affordable);
    showPrice(offer.button, price);
    return offered;
}

NodeExt::Callback MenuUnit::get_callback_by_description(const std::string& description) {
    const std::string unit = description.substr(description.find(':') + 1);
    if (description.starts_with("recruit:"))
        return whenEnabled([this, unit] { recruit(unit); });
    if (description.starts_with("build:"))
        return whenEnabled([this, unit] { build(unit); });
    if (description == "sell_unit")
        return whenEnabled([this] { sell(); });
    if (description == "close")
        return [this](auto*) { close(); };
    return LayerExt::get_callback_by_description(description);
}

void MenuUnit::recruit(const std::string& unit) {
    if (!_parentUnit)
        return;
    getController()->requestRecruitUnit(Side::player, _parentUnit, unit);
    finish("on_recruit");
}

void MenuUnit::build(const std::string& unit) {
    TurretSlotView* slot = std::exchange(_slot, nullptr);
    if (!slot)
        return;
    getController()->requestBuildUnit(slot, unit);
    createSteam(slot->getPosition());
    finish("on_build");
}

void MenuUnit::sell() {
    TurretSlotView* slot = std::exchange(_slot, nullptr);
    // The turret may have been destroyed while the menu was open.
    if (!slot || !slot->getUnit())
        return close();
    getController()->requestSellUnit(slot, slot->getUnit());
    createSteam(slot->getPosition());
    finish("on_sell");
}

void MenuUnit::finish(const std::string& event) {
    runEvent(event);
    close();
}

void MenuUnit::close() {
    if (std::exchange(_closed, true))
        return;
    _parentUnit = nullptr;
    _slot = nullptr;
    _subscriptions.clear();
    disappearance(true);
}

void MenuUnit::createSteam(engine::Vec2 point) {
    if (const auto steam = xml::scenesBattleUiMenuUnit::load_steam()) {
        steam->setPosition(point);
        world().addObjectToWorld(steam, steam->getLocalZOrder());
    }
}

void MenuUnit::onUnitDeath(Unit* unit) {
    changeButtons();
    if (unit == _parentUnit)
        close();
}

void MenuUnit::visit(engine::Renderer& renderer, const engine::DrawContext& parent) {
    // The scene has just put the menu over its building, which may stand at the screen's edge.
    const float reach = getParamCollection().get<float>("reach");
    setPosition({keepInView(getPosition().x, reach, screenSize().width),
                 keepInView(getPosition().y, reach, screenSize().height)});
    LayerExt::visit(renderer, parent);
}
