#pragma once

#include "scenes/battle/components/ComponentAttack.h"

/// The attack of an ability unit. In place of the cycle it has a short life of its own: a marker warns of the strike,
/// a fixed number of shots follow, and the unit removes itself.
class ComponentAttackTimed : public ComponentAttack {
public:
    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;

protected:
    virtual void strike() = 0;
    virtual void onMarkerShown() {}

private:
    void createMarker();
    void updateAttack(float dt);

    float _appearanceDuration = 1;
    float _lifeDuration = 5;
    float _lifeTime = 0;
    float _shotTime = 0;
    int _shotsLeft = 0;
    /// Emptied when the marker is shown.
    std::string _markerPath;
};
