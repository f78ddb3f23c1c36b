#include "scenes/battle/ui/MenuUnit.h"

#include "core/runtime/Split.h"
#include "engine/input/Listeners.h"
#include "engine/widgets/Text.h"
#include "model/DataStorage.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/Screen.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/TurretSlotView.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/nodes/DrawnBounds.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/widgets/Button.h"

#include <limits>

namespace {

/// A touch that has gone further pans the camera, and leaves the menu open.
constexpr float kTapSlack = 50;

/// Seconds in which the camera brings a building to where its menu has room.
constexpr float kCameraGlide = 0.25f;

bool isOffered(const std::string& unit, int area) {
    if (area == 0)
        return unit == "soldier_gunner" || unit == "soldier_melee";
    return zr::ModelUser::is_unit_availabled(unit, area);
}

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

/// The rectangles of the interface's parts that the collection names, in a list such as "score,victory".
std::vector<engine::Rect> boundsOfParts(engine::Node& root, const std::string& names) {
    std::vector<engine::Rect> bounds;
    for (const std::string& name : split(names)) {
        if (const auto drawn = drawnBounds(partNamed(&root, name)))
            bounds.push_back(*drawn);
    }
    return bounds;
}

engine::Rect grown(const engine::Rect& rect, float by) {
    return {rect.origin - engine::Vec2(by, by), engine::Size(rect.size.width + 2 * by, rect.size.height + 2 * by)};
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
    const bool offered = isOffered(offer.unit, battle._areaConfiguration->index);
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
    // The player cannot take a camera that the tutorial has fixed back from where the menu brought it.
    if (_cameraBefore && isConnected())
        world().centerCamera(*_cameraBefore, kCameraGlide);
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
    // The scene has just put the menu over its building, which may stand at the screen's edge or under the HUD.
    const engine::Vec2 building = getPosition();
    if (!std::exchange(_placed, true)) {
        // Taken once: the HUD stands still, and a widget's bounce must not shake the menu.
        _bars = boundsOfParts(input(), getParamCollection().get("bars"));
        _panels = boundsOfParts(input(), getParamCollection().get("panels"));
        // Where the camera can, it makes room off the panels too.
        bringBuildingToMenu(placeMenu(building, extent(), room(std::numeric_limits<float>::infinity())) - building);
    }
    setPosition(placeMenu(building, extent(), room(getParamCollection().get<float>("slack"))));
    LayerExt::visit(renderer, parent);
}

void MenuUnit::bringBuildingToMenu(engine::Vec2 shift) {
    if (shift.lengthSquared() < 1)
        return;
    // The view stops at the world's edge, and the menu keeps the rest of the shift. A camera that the tutorial has
    // fixed moves too, and back when the menu closes: it only stops following the finger.
    const engine::Vec2 middle = screenSize().toVec2() / 2;
    if (world().isCameraFixed())
        _cameraBefore = world().convertScreenPointToWorld(middle);
    world().centerCamera(world().convertScreenPointToWorld(middle - shift), kCameraGlide);
}

engine::Rect MenuUnit::extent() const {
    // In its own points, so that its easing in and out changes nothing.
    const auto shown = drawnBounds(*this);
    const engine::Rect local = shown ? getWorldToNodeTransform().apply(*shown) : engine::Rect();
    return grown(local, getParamCollection().get<float>("gap"));
}

MenuRoom MenuUnit::room(float slack) const {
    return {engine::Rect({}, screenSize()), _bars, _panels, slack};
}
