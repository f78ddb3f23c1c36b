#pragma once

#include "core/runtime/Observer.h"
#include "engine/scene/Node.h"
#include "model/units/DataUnit.h"
#include "scenes/battle/components/BattleComponentContainer.h"
#include "scenes/battle/components/ComponentCaptured.h"
#include "scenes/battle/components/ComponentHealth.h"
#include "scenes/battle/components/ComponentSide.h"
#include "scenes/battle/viewes/UnitSounds.h"
#include "toolkit/nodes/NodeExt.h"

class ComponentAnimationController;
class ComponentConstruction;
class ComponentController;
class ComponentData;
class ComponentMove;
class ComponentNode;
class ComponentRadar;
class ComponentShield;
class ComponentSquad;

/// The battle entity: a node of the world, built from a unit file, whose behaviour is the components that the file
/// lists. Whoever updates it or sends it an event holds a handle, since a unit may take itself off the field.
class Unit : public Extended<engine::Node>, public BattleComponentContainer {
public:
    /// A hero's skill has started.
    Observer<void(const zr::DataSkillActive*)> observerSkillActivated;

    // Set-up, in this order, before the unit file is loaded.
    void setController(const std::shared_ptr<BattleController>& controller) { setBattleController(controller); }
    /// Adds the data, node and side components; the record is the one named like the node.
    void addComponents();
    void setComponentSquad(std::shared_ptr<ComponentSquad> squad);

    /// Gives up the unit's own radar for its squad's.
    void shareRadar(std::shared_ptr<ComponentRadar> radar);
    /// A removed member stops driving and hearing what its squad shares. It still knows the squad's id.
    void leaveSquad();

    int getID() const { return _id; }
    void setID(int id) { _id = id; }
    bool getIsMarkedToDelete() const { return _markedToDelete; }
    void setIsMarkedToDelete(bool marked) { _markedToDelete = marked; }
    /// Added to the depth that the unit's y gives it.
    int getAdditionalLocalZOrder() const { return _additionalLocalZOrder; }
    void setAdditionalLocalZOrder(int z) { _additionalLocalZOrder = z; }

    const zr::DataUnit* getData() const { return _record; }
    float getPhisicalRadius() const { return _record->phisical_radius; }
    /// For a capture point, the side that holds it.
    Side getSide() const { return _captured ? _captured->getCapturedSide() : _side->getSide(); }
    /// 0 outside a squad.
    int getSquadId() const;
    void setSquadId(int id);
    /// False also for a unit that cannot be hurt.
    bool hasHealthLeft() const { return _health && _health->getCurrentHealth() > 0; }

    // Each is empty when the unit has none.
    const std::shared_ptr<ComponentAnimationController>& getComponentAnimation() const { return _animation; }
    const std::shared_ptr<ComponentAttack>& getComponentAttack() const { return _attack; }
    const std::shared_ptr<ComponentCaptured>& getComponentCaptured() const { return _captured; }
    const std::shared_ptr<ComponentConstruction>& getComponentConstruction() const { return _construction; }
    const std::shared_ptr<ComponentController>& getComponentController() const { return _controller; }
    const std::shared_ptr<ComponentData>& getComponentData() const { return _data; }
    const std::shared_ptr<ComponentHealth>& getComponentHealth() const { return _health; }
    const std::shared_ptr<ComponentMove>& getComponentMove() const { return _move; }
    const std::shared_ptr<ComponentNode>& getComponentNode() const { return _node; }
    const std::shared_ptr<ComponentRadar>& getComponentRadar() const { return _radar; }
    const std::shared_ptr<ComponentShield>& getComponentShield() const { return _shield; }
    const std::shared_ptr<ComponentSide>& getComponentSide() const { return _side; }
    const std::shared_ptr<ComponentSquad>& getComponentSquad() const { return _squad; }
    const std::shared_ptr<ComponentTargetable>& getComponentTargetable() const { return _targetable; }

    /// One of the key's sounds, the quieter the further from the screen's middle, and none under fog.
    void playSound(std::string_view key);

    bool loadXmlEntity(const std::string& name, pugi::xml_node element) override;
    void onLoaded() override;
    void link() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void loadComponent(const pugi::xml_node& element);
    void detachComponent(BattleComponent& component);
    void playSounds(const ComponentEvent& event);
    void freeze(float factor);

    const zr::DataUnit* _record = nullptr;
    std::shared_ptr<ComponentSide> _side;
    std::shared_ptr<ComponentCaptured> _captured;
    std::shared_ptr<ComponentTargetable> _targetable;
    std::shared_ptr<ComponentHealth> _health;
    std::shared_ptr<ComponentMove> _move;
    std::shared_ptr<ComponentController> _controller;
    std::shared_ptr<ComponentAttack> _attack;
    std::shared_ptr<ComponentConstruction> _construction;
    std::shared_ptr<ComponentSquad> _squad;
    std::shared_ptr<ComponentRadar> _radar;
    std::shared_ptr<ComponentShield> _shield;
    std::shared_ptr<ComponentAnimationController> _animation;
    std::shared_ptr<ComponentData> _data;
    std::shared_ptr<ComponentNode> _node;

    int _id = 0;
    int _additionalLocalZOrder = 0;
    bool _markedToDelete = false;
    bool _initialised = false;
    /// The share of time that the components lose, 0 to 1.
    float _freezingFactor = 0;
    float _freezingTime = 0;
    UnitSounds _sounds;
};
