#pragma once

#include "core/runtime/TriggerTimer.h"
#include "scenes/battle/components/UnitComponent.h"

/// Makes a finished building ask for energy for its side at a steady period.
class ComponentGeneratorEnergy : public UnitComponent {
public:
    /// Shows the amount that was added floating over the building.
    void showVisual(int amount);

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;

private:
    std::string _visual;
    TriggerTimer _timer;
};
