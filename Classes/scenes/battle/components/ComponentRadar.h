#pragma once

#include "scenes/battle/components/RadiusRing.h"
#include "scenes/battle/components/SharedComponent.h"

/// Searches for enemies at every update and reports them as `targets_found`. A squad has one radar for all its members.
class ComponentRadar : public SharedComponent {
public:
    void showRadius();
    void hideRadius() { _radiusView.hide(); }
    /// Searches from the first living member from now on.
    void linkComponentNode() { onParentsChanged(); }

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    float _aggrRadius = 0;
    float _attackRadius = 0;
    float _blindRadius = 0;
    RadiusRing _radiusView;
    // Kept for their capacity.
    std::vector<TargetInfo> _inAttackRadius;
    std::vector<TargetInfo> _inAggressionRadius;
};
