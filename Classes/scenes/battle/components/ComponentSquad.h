#pragma once

#include "scenes/battle/components/SharedComponent.h"

/// What the members of a squad have in common: its id, the return of lost members after a quiet while, and the kills
/// that make it a veteran.
class ComponentSquad : public SharedComponent {
public:
    int getSquadId() const { return _squadId; }
    void setSquadId(int id) { _squadId = id; }

    bool isVeteran() const { return _veteran; }
    int getVeteranCounter() const { return _veteranCounter; }
    /// At the threshold the squad is promoted: with `request` by the master's command, else at once.
    void setVeteranCounter(int count, bool request);
    void setVeteran();
    /// Asks the battle for a new member.
    void createUnit();

    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    int _squadId = 0;
    bool _veteran = false;
    int _veteranCounter = 0;
    int _veteranThreshold = 0;
    float _respawnTimer = 0;
};
