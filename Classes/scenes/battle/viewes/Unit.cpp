/*
 * Joins the components of a battle entity and adds freezing and sounds of its own. The components
 * added in code come first, then loading passes the unit file's sections to loadXmlEntity, and
 * onLoaded links everything once and calls onInit. From then on update and dispatch hand time and
 * events to the components. A freezing hit enters through dispatch, and its effect shows in update
 * as a shortened time step.
 */
#include "scenes/battle/viewes/Unit.h"

#include "engine/app/Director.h"
#include "model/DataStorage.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/components/ComponentConstruction.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentData.h"
#include "scenes/battle/components/ComponentMove.h"
#include "scenes/battle/components/ComponentNode.h"
#include "scenes/battle/components/ComponentRadar.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/components/ComponentsFactory.h"
#include "scenes/battle/controllers/BattleController.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/resources/AudioEngine.h"

#include <pugixml.hpp>

namespace {

constexpr float kFreezingTime = 5;

} // namespace

void Unit::addComponents() {
    // The name is the key to the record, so the node must have it before this call.
    _record = zr::DataStorage::shared().get<zr::DataUnit>(getName());
    _data = std::make_shared<ComponentData>(_record);
    _node = std::make_shared<ComponentNode>(this);
    _side = std::make_shared<ComponentSide>();
    addComponent(_data);
    addComponent(_node);
    addComponent(_side);
}

void Unit::setComponentSquad(std::shared_ptr<ComponentSquad> squad) {
    _squad = std::move(squad);
    if (_squad)
        addComponent(_squad);
}

void Unit::shareRadar(std::shared_ptr<ComponentRadar> radar) {
    // The old radar is detached while _radar still keeps it alive. Passing null leaves the unit
    // without one.
    if (_radar)
        detachComponent(*_radar);
    _radar = std::move(radar);
    if (_radar)
        addComponent(_radar);
}

void Unit::leaveSquad() {
    if (!_squad)
        return;
    detachComponent(*_squad);
    if (_radar)
        detachComponent(*_radar);
}

void Unit::detachComponent(BattleComponent& component) {
    component.removeParentContainer(this);
    erase(component);
}

int Unit::getSquadId() const {
    return _squad ? _squad->getSquadId() : 0;
}

void Unit::setSquadId(int id) {
    if (_squad)
        _squad->setSquadId(id);
}

bool Unit::loadXmlEntity(const std::string& name, pugi::xml_node element) {
    if (name == "components") {
        for (const pugi::xml_node child : element.children())
            loadComponent(child);
        return true;
    }
    if (name == "sounds") {
        _sounds.load(element);
        return true;
    }
    return NodeExt::loadXmlEntity(name, element);
}

void Unit::loadComponent(const pugi::xml_node& element) {
    // The root of the linked document is read as if it stood here, so it may itself be another
    // link.
    if (element.name() == std::string_view("link")) {
        loadComponent(xmlLoader::loadDoc(element.attribute("path").value())->document_element());
        return;
    }
    const auto component = ComponentsFactory::shared().build(element.name());
    component->loadXml(element);
    addComponent(component);
}

// _record is tested first, so a load without one leaves _initialised false and a later load can
// still do the set-up.
void Unit::onLoaded() {
    NodeExt::onLoaded();
    // A layout may report its loading more than once, and one that merely shows a unit gives it no record.
    if (!_record || std::exchange(_initialised, true))
        return;
    _additionalLocalZOrder = getLocalZOrder();
    link();
    onInit();
}

// Data, node, side and squad are not looked up, since they were stored when added. The pointers
// are filled before the base class links, so the getters already work in that step.
void Unit::link() {
    _animation = findComponent<ComponentAnimationController>();
    _attack = findComponent<ComponentAttack>();
    _captured = findComponent<ComponentCaptured>();
    _construction = findComponent<ComponentConstruction>();
    _controller = findComponent<ComponentController>();
    _health = findComponent<ComponentHealth>();
    _move = findComponent<ComponentMove>();
    _radar = findComponent<ComponentRadar>();
    _shield = findComponent<ComponentShield>();
    _targetable = findComponent<ComponentTargetable>();
    BattleComponentContainer::link();
}

void Unit::update(float dt) {
    if (_freezingTime > 0) {
        // The timer runs on the real dt. On the scaled one a full freeze, with a factor of 1,
        // would never end.
        _freezingTime -= dt;
        if (_freezingTime <= 0) {
            _freezingFactor = _freezingTime = 0;
            dispatch(ComponentEvent::freezing_finished);
        }
    }
    // A factor of 0.4 turns a dt of 0.1 into 0.06. In the step that ends the freeze the whole dt
    // goes through, as the factor is already 0.
    BattleComponentContainer::update(dt * (1 - _freezingFactor));
}

// Components hear the event first. A freezing hit then sends freezing_started through this same
// method, which stops there because that is not take_damage.
void Unit::dispatch(const ComponentEvent& event) {
    BattleComponentContainer::dispatch(event);
    playSounds(event);
    if (event.type == ComponentEvent::take_damage)
        freeze(event.as<ComponentEventDamage>().freezing);
}

void Unit::freeze(float factor) {
    if (factor <= 0)
        return;
    // A weaker hit keeps the stronger factor but restarts the time: 0.3 on top of 0.5 leaves 0.5
    // for another 5 seconds, while 1.5 is cut to 1.
    _freezingFactor = std::clamp(factor, _freezingFactor, 1.f);
    _freezingTime = kFreezingTime;
    dispatch(ComponentEventValue(ComponentEvent::freezing_started, _freezingFactor));
}

void Unit::playSounds(const ComponentEvent& event) {
    if (event.type == ComponentEvent::unit_death) {
        playSound(UnitSounds::kDeath);
    } else if (event.type == ComponentEvent::unit_appeared) {
        playSound(UnitSounds::kAppearance);
    } else if (event.type == ComponentEvent::attack_shot) {
        const std::string_view key = event.as<ComponentEventTimedText>().text;
        playSound(key.empty() ? UnitSounds::kShoot : key);
    }
}

void Unit::playSound(std::string_view key) {
    const auto battle = _sounds.has(key) ? getBattleController().lock() : nullptr;
    if (!battle || battle->getScene()->isPointHidenByFog(getPosition()))
        return;
    const std::string& path = _sounds.pick(key);
    const float middle = engine::Director::shared().getDesignSize().width / 2;
    const float offCentre = std::abs(middle - battle->getScene()->convertWorldPointToScreen(getPosition()).x);
    // Only the horizontal distance counts: with a middle of 500, a unit 250 away plays at 0.5, and
    // one at the edge or beyond at 0.
    AudioEngine::shared().playEffect(path, false, offCentre < middle ? 1 - offCentre / middle : 0);
}
