/*
 * Shows one unit at a time on a stage and lets the developer put it into its states by hand.
 * setController() fills the menu of units, makes the hidden targets and shows a first unit; it
 * needs the stage and goal that onLoaded() finds. After that a menu item swaps the unit, a touch
 * moves the goal together with the targets, and the state buttons drive the unit's controller.
 * update() steps the unit and redraws its radii.
 */
#include "scenes/battle/developer/EditorUnits.h"

#include "engine/input/Listeners.h"
#include "engine/render/DrawNode.h"
#include "model/DataStorage.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/DropDownMenu.h"

namespace {

constexpr int kCircleSegments = 32;
// Flattens the circles to the slant of the ground: a radius of 100 is drawn 100 to each side but
// only 66 up and down.
constexpr engine::Vec2 kGroundScale(1, 0.66f);
constexpr std::uint8_t kRadiiOpacity = 128;

} // namespace

// Defined here, where Unit and DrawNode are complete types; the header only declares them.
EditorUnits::EditorUnits() = default;
EditorUnits::~EditorUnits() = default;

bool EditorUnits::init() {
    const auto listener = make_intrusive<engine::MultiTouchListener>();
    // One handler for all three phases, so the goal follows the finger instead of waiting for its
    // release.
    listener->onBegan = listener->onMoved =
        listener->onEnded = [this](const engine::Touches& touches, engine::Event&) { onTouchesEnded(touches); };
    addListener(listener);
    scheduleUpdate();
    return LayerExt::init();
}

void EditorUnits::onLoaded() {
    LayerExt::onLoaded();
    _stage = &partNamed(this, "unit_container");
    _goal = &partNamed(_stage, "target");
    // A repeated load finds the stage and the goal again but makes no second drawing node.
    if (_radii)
        return;
    _radii = engine::make<engine::DrawNode>();
    _radii->setOpacity(kRadiiOpacity);
    _stage->addChild(_radii);
}

NodeExt::Callback EditorUnits::get_callback_by_description(const std::string& description) {
    constexpr std::pair<std::string_view, void (EditorUnits::*)()> kStates[] = {
        {"run_state_move", &EditorUnits::move},
        {"run_state_idle", &EditorUnits::idle},
        {"run_state_death", &EditorUnits::death},
        {"run_state_attack", &EditorUnits::attack},
    };
    for (const auto& [word, enter] : kStates) {
        if (description == word) {
            // Checked at the press and not when the callback is made, because the unit may have
            // been swapped in between. The state methods rely on this check and use the controller
            // without one of their own.
            return [this, enter = enter](auto*) {
                if (_unit && _unit->getComponentController())
                    (this->*enter)();
            };
        }
    }
    return LayerExt::get_callback_by_description(description);
}

// The controller is stored first because both the targets and the unit are created through it.
void EditorUnits::setController(std::shared_ptr<BattleController> controller) {
    _controller = std::move(controller);
    buildUnitsList();
    buildTargets();
    setUnit("ability_desant");
}

void EditorUnits::buildUnitsList() {
    auto* menu = &partNamed<DropDownMenu>(this, "units_list");
    for (const auto& [name, record] : zr::DataStorage::shared().units) {
        const auto item = xml::std::load_drop_down_menu_item<Button>();
        item->title().setString(name);
        // The callback outlives the loop and so keeps its own copy of the name.
        item->setClickCallback([this, menu, name = name](auto*) {
            setUnit(name);
            menu->close();
        });
        menu->addChild(item);
    }
}

// The order of the sides matters: attack() takes the first target, the one made for the player's
// side.
void EditorUnits::buildTargets() {
    for (const Side side : {Side::player, Side::neutral, Side::opponent}) {
        _targets.push_back(std::make_shared<ComponentTargetable>());
        Unit* unit = _controller->createUnit("capture_leadership", {}, side);
        unit->addComponent(_targets.back());
        // Only its position and its targetable component are needed.
        unit->setVisible(false);
        _stage->addChild(unit);
    }
}

// The old unit has to leave both the controller and the stage, since it was added to each
// separately.
void EditorUnits::setUnit(const std::string& name) {
    if (_unit) {
        _controller->requestRemoveUnit(_unit.get());
        _unit->removeFromParent();
    }
    _unit = _controller->createUnit(name, {}, Side::player);
    _stage->addChild(_unit);
    // Starts at half: a unit with a default health of 200 shows 100. Units without a health
    // component are left as they are.
    if (const auto& health = _unit->getComponentHealth())
        health->setCurrentHealth(health->getDefaultHealth() / 2);
}

void EditorUnits::update(float dt) {
    // Cleared before the check for a unit, so that old circles do not stay when there is none.
    _radii->clear();
    if (!_unit)
        return;
    // The controller is not stepped in this viewer, so the unit gets its time from here.
    _unit->update(dt);
    const zr::DataUnit& record = *_unit->getData();
    // White for the body, red for the attack radius and pink for the aggression radius.
    const std::pair<float, engine::RgbaF> circles[] = {
        {record.phisical_radius, {1, 1, 1, 1}},
        {record.get_attack_radius(nullptr, false), {1, 0, 0, 1}},
        {record.get_aggr_radius(nullptr, false), {1, 0.5f, 0.5f, 1}},
    };
    for (const auto& [radius, color] : circles)
        _radii->drawCircle(_unit->getPosition(), radius, kCircleSegments, kGroundScale, color);
}

void EditorUnits::onTouchesEnded(const engine::Touches& touches) {
    // Only the first finger counts. A touch at (500, 300) with the stage at (400, 100) gives (100,
    // 200) on the stage.
    const engine::Vec2 point = touches.front()->getLocation() - _stage->getPosition();
    _goal->setPosition(point);
    for (const auto& target : _targets)
        target->getUnit().setPosition(point);
    const auto controller = _unit ? _unit->getComponentController() : nullptr;
    // A walking unit turns to the new goal at once; a unit in another state waits for a button.
    if (controller && controller->getState() == ComponentController::State::moving)
        move();
}

void EditorUnits::move() {
    // The path is the straight line from the unit to the goal, with no search for a way round.
    if (_unit->getComponentMove())
        _unit->getComponentController()->move(std::array{_unit->getPosition(), _goal->getPosition()}, true);
}

void EditorUnits::idle() {
    _unit->getComponentController()->stop();
}

void EditorUnits::death() {
    // Stopped first, so that the unit does not walk on while it plays its death. Its health is not
    // touched, so another state can be entered afterwards.
    idle();
    if (const auto& animation = _unit->getComponentAnimation())
        animation->showDeath();
}

void EditorUnits::attack() {
    _unit->getComponentController()->attack(_targets.front());
}
