#pragma once

#include "core/runtime/Subscriptions.h"
#include "scenes/battle/components/animation/ComponentAnimationControllerSpine.h"

class ComponentBarracks;

/// The picture of a barracks: "active" while the player can afford one of its recruits, "hiring" when one comes out.
class ComponentAnimationBarracks : public ComponentAnimationControllerSpine {
public:
    void runAnimationOnBuyUnit();

    void link() override;
    void onInit() override;
    void dispatch(const ComponentEvent& event) override;

private:
    void onChangeEnergy(Side /*side*/, float /*value*/) { changeAnimation(); }
    void changeAnimation();
    bool canAffordRecruit() const;

    const ComponentBarracks* _barracks = nullptr;
    Subscriptions _subscriptions;
};
