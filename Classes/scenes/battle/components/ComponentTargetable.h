#pragma once

#include "base/Rect.h"
#include "engine/scene/Node.h"
#include "scenes/battle/components/UnitComponent.h"

class ComponentHealth;
class ComponentSide;

/// Makes a unit a possible target: searches find it, hits arrive through it, and it shows who is aiming at it.
/// A target counts as living for as long as this component exists, which includes its time as a corpse.
class ComponentTargetable : public UnitComponent {
public:
    std::weak_ptr<ComponentHealth> getComponentHealth() const;
    std::weak_ptr<ComponentSide> getComponentSide() const;
    /// Where the marker of an attack order stands, from the unit.
    engine::Vec2 getTargetMarkerOffset() const { return _targetMarkerOffset; }
    /// Where shots strike, from the unit.
    engine::Rect getTargetArea() const { return _targetArea; }

    void loadXml(const pugi::xml_node& element) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void showAimMarker(const ComponentEventAimMarker& event);
    void hideAimMarker(const ComponentAttack* attacker);

    std::map<const ComponentAttack*, IntrusivePtr<engine::Node>> _aimMarkers;
    engine::Vec2 _targetMarkerOffset;
    engine::Rect _targetArea;
};
