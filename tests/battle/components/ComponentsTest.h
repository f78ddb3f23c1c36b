#pragma once

#include "scenes/battle/components/ComponentController.h"
#include "support/battle/BattleTest.h"
#include "support/model/ScriptedDraws.h"
#include "toolkit/widgets/SpineNode.h"

namespace support {

/// Notes the events of the unit that holds it, except the radar's chatter of every frame.
class EventLog : public BattleComponent {
public:
    void dispatch(const ComponentEvent& event) override {
        if (event.type != ComponentEvent::targets_found && event.type != ComponentEvent::attack_order)
            events.push_back(event.type);
    }

    long count(ComponentEvent::Type type) const { return std::ranges::count(events, type); }

    std::vector<ComponentEvent::Type> events;
};

/// An empty field on which single units are set against each other.
class ComponentsTest : public BattleTest {
public:
    using State = ComponentController::State;

    static constexpr Vec2 kMiddle{1000, 700};
    static constexpr float kDummyHealth = 10000;

    /// One soldier without a squad.
    Unit& addLoner(const std::string& name, Vec2 position, Side side = Side::player) const {
        Unit* unit = battle().createUnit(name, position, side);
        model().observerUnitAdded.notify(unit);
        return *unit;
    }

    /// A building that only takes hits. It has no armor.
    Unit& addDummy(Vec2 position, Side side = Side::opponent) const {
        Unit& dummy = addUnit("turret_barracks", position, side);
        dummy.getComponentHealth()->setDefaultHealth(kDummyHealth);
        setHealth(dummy, kDummyHealth);
        return dummy;
    }

    static float lossOf(const Unit& unit) { return unit.getComponentHealth()->getDefaultHealth() - healthOf(unit); }
    static State stateOf(const Unit& unit) { return unit.getComponentController()->getState(); }

    static ComponentEventDamage hitOf(float damage) {
        ComponentEventDamage hit;
        hit.damage = damage;
        hit.multipliers = UnitParametersCache::shared().getDamageMultiplier(Side::player, record("soldier_gunner"));
        return hit;
    }

    static EventLog& listenTo(Unit& unit) {
        const auto log = std::make_shared<EventLog>();
        unit.addComponent(log);
        return *log;
    }

    /// Throws without one.
    template <class T = engine::Node>
    static T& partOf(engine::Node& node, const std::string& name) {
        T* part = findNodeWithName<T>(&node, name);
        if (!part)
            throw std::runtime_error(node.getName() + " has no part " + name);
        return *part;
    }

    static std::string clipOf(engine::Node& node, const std::string& skin = "skin") {
        return partOf<SpineNode>(node, skin).getCurrentAnimationName();
    }

    /// What stands in the world beside the units on the field.
    std::size_t countEffects() const {
        return view().objects->getChildren().size() - model()._units.items.size() + view().ground->getChildren().size();
    }

protected:
    ComponentsTest() { start(); }
};

} // namespace support
