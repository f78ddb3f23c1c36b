#pragma once

#include "engine/render/ProgressTimer.h"
#include "model/battle/GameplayAction.h"
#include "scenes/battle/components/UnitComponent.h"

/// Makes a unit a capture point. One side alone on it fills the bar and takes it; enemies alone on a held point fill
/// the bar to make it neutral again. Its actions run on both occasions.
class ComponentCaptured : public UnitComponent {
public:
    using Actions = std::vector<IntrusivePtr<zr::GameplayAction>>;

    Side getCapturedSide() const { return _capturedSide; }
    const Actions& getActions() const { return _actions; }
    // The actions may remove the unit from the battle.
    void capture(Side side);
    void free();

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    /// The one side that fills the bar, and how fast: the product of its units' rates.
    struct Claim {
        Side side = Side::neutral;
        float rate = 1;
    };

    Claim claimOnNeutralPoint() const;
    Claim claimOnHeldPoint() const;

    Side _capturedSide = Side::neutral;
    /// Seconds at a rate of 1.
    float _progress = 0;
    std::vector<TargetInfo> _unitsOnPoint;
    IntrusivePtr<engine::ProgressTimer> _progressNode;
    Actions _actions;
};
