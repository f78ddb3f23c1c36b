#pragma once

#include "engine/render/ProgressTimer.h"
#include "scenes/battle/components/UnitComponent.h"

/// Makes a new building take some battle time to finish, under a progress bar. Until then the unit is inert.
class ComponentConstruction : public UnitComponent {
public:
    bool isDone() const { return _done; }
    /// For what the level places.
    void instantBuild();

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void onFinish();

    float _start = 0;
    float _duration = 10;
    bool _done = false;
    IntrusivePtr<engine::ProgressTimer> _progress;
};
