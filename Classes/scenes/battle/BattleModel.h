#pragma once

#include "core/runtime/Observer.h"
#include "core/runtime/TriggerTimer.h"
#include "model/battle/RoomMessages.h"
#include "scenes/battle/HeroInfo.h"
#include "scenes/battle/UnitsVector.h"
#include "scenes/battle/pathfinder/Map.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

class Camp;
class ComponentHealth;
class ComponentTargetable;
class IDefeatCondition;
class TurretSlotView;

struct EnergyInfo {
    float energy = 0;
    /// Per second.
    float increase = 0;
    int limit = 0;
    int increaseBonus = 0;
    int limitBonus = 0;
    /// All that the side has spent in this battle.
    int spending = 0;
};

/// A squad that a barracks is recruiting. It exists from the start, invisible.
struct RecruiteTimer {
    RecruiteTimer();
    RecruiteTimer(const RecruiteTimer&);
    RecruiteTimer& operator=(const RecruiteTimer&);
    ~RecruiteTimer();

    IntrusivePtr<Unit> barracks;
    float duration = 0;
    /// In battle time.
    float start = 0;
    int squadId = 0;
    std::string unitName;
};

struct AbilityColldown {
    bool canUse() const { return elapsed >= cooldown; }
    float getProgress() const { return canUse() ? 1 : elapsed / cooldown; }

    float cooldown = 0;
    float elapsed = 0;
};

/// Every `frequence` seconds a neutral squad of `unit` appears at each position.
struct SpamersInfo {
    float frequence = 0;
    std::string unit;
    std::vector<engine::Vec2> positions;
};

/// The whole state of one battle, and the observers through which its views follow it. It keeps its own books straight
/// but decides nothing: the rules are the `BattleController`'s. Reading a side or a name without an entry throws.
class BattleModel {
public:
    /// The first member stands for the squad.
    using Squad = std::vector<IntrusivePtr<Unit>>;
    using Squads = std::map<int, Squad>;

    BattleModel();
    virtual ~BattleModel();

    /// The master takes the decisions that both clients must agree on. A battle against a bot has only a master.
    bool isMaster() const { return _areaConfiguration->master; }
    bool isTrainingCamp() const { return _areaConfiguration->index == 0; }
    float getTime() const { return _battleTimer.current(); }
    /// Whether the side holds a point that lifts the fog.
    bool isFogLifted(Side side) const;

    /// Empty for a unit that is gone or still being recruited.
    IntrusivePtr<Unit> getUnit(int id) const;
    void addUnit(const IntrusivePtr<Unit>& unit, bool invisible);
    void setUnitVisible(int id);

    const Squads& getSquads() const { return _squads; }
    Squads& getSquads() { return _squads; }
    bool hasSquad(int squadId) const { return _squads.contains(squadId); }
    const Squad& getSquad(int squadId) const;
    Squad& getSquad(int squadId);
    const Squad& getSquadInvisible(int squadId) const;
    Unit* getUnitFromSquad(int squadId) const;
    void addSquad(int squadId, Squad members, bool invisible);
    void setSquadVisible(int squadId);
    void removeSquad(int squadId);

    /// The side's first camp, or null. A destroyed camp stays listed.
    Camp* getCamp(Side side) const;
    void addCamp(const IntrusivePtr<Camp>& camp);
    int countOccupiedSlots(Side side) const;

    int getEnergy(Side side) const;
    float getEnergyIncrease(Side side, bool withBonus) const;
    int getEnergyLimit(Side side) const;
    int getEnergySpending(Side side) const;
    void setEnergyLimit(Side side, int limit, float increase);
    /// A clamped change never raises the energy past the limit, and never lowers it.
    void changeEnergy(Side side, float amount, bool clampToLimit);
    void setEnergy(Side side, int value);
    void addEnergyIncreaseBonus(Side side, int bonus);
    void addEnergyMaxBonus(Side side, int bonus);

    int getLeadership(Side side) const { return _leadership.at(side); }
    void setLeadership(Side side, int total) { _leadership[side] = total; }
    void changeLeadership(Side side, int delta);
    /// What the side's squads and pending recruits leave of its total.
    int getFreeLeadershipPoints(Side side) const;

    const AbilityColldown& getAbilityInfo(Side side, const std::string& name) const;

    /// With the defeated side.
    Observer<void(Side)> observerBattleFinished;
    Observer<void(Camp*)> observerCampAdded;
    Observer<void(Camp*)> observerCampRemoved;
    /// Not for the camps, turrets and buildings that the level places.
    Observer<void(Unit*)> observerUnitAdded;
    Observer<void(Unit*)> observerUnitRemoved;
    // With the barracks and the name of the unit.
    Observer<void(Unit*, const std::string&)> observerRecruitStarted;
    Observer<void(Unit*, const std::string&)> observerRecruitFinished;
    Observer<void(Unit*)> observerRecruitCancelled;
    Observer<void(Unit*)> observerConstructionFinished;
    Observer<void(int)> observerSquadAdded;
    Observer<void(int)> observerSquadRemoved;
    /// Also when the hero is taken off the field.
    Observer<void(Unit*)> observerHeroDeath;
    Observer<void(Unit*)> observerHeroAlive;
    Observer<void(Side, float)> observerEnergyChanged;
    /// With the side's total, also when only the free part has changed.
    Observer<void(Side, int)> observerLeadershipChanged;
    Observer<void(std::weak_ptr<ComponentTargetable>)> observerTargetChanged;
    Observer<void(Unit*)> observerUnitSelected;
    Observer<void()> observerCaptured;
    Observer<void()> observerLostConnection;
    Observer<void()> observerRestoreConnection;
    Observer<void()> observerLostConnectionByOpponent;
    Observer<void()> observerRestoreConnectionByOpponent;
    Observer<void(Side, bool)> observerOnlineStatusChanged;
    Observer<void(ComponentHealth*, float)> observerUnitDamaged;
    Observer<void(Side, const std::string&)> observerAbilityCreated;
    Observer<void(Side, const std::string&)> observerAbilityReadyToUse;

    bool _started = false;
    bool _finished = false;
    IntrusivePtr<zr::AreaConfiguration> _areaConfiguration;
    std::string _background;
    std::vector<IntrusivePtr<Camp>> _camps;
    UnitsVector _units;
    std::map<int, IntrusivePtr<Unit>> _unitsInvisible;
    std::vector<IntrusivePtr<TurretSlotView>> _turretSlots;
    std::vector<IntrusivePtr<engine::Node>> _decorations;
    std::vector<std::shared_ptr<IDefeatCondition>> _defeatConditions;
    /// By the id of the barracks.
    std::map<int, RecruiteTimer> _recruitTimers;
    /// Empty in the training camp.
    std::map<Side, HeroInfo> _heroes;
    std::map<Side, int> _hideFog;
    pathfinder::Map _map;
    /// Seconds; 0 is a battle without a time limit.
    float _duration = 0;
    TriggerTimer _battleTimer;
    SpamersInfo _spamers;
    std::map<Side, std::map<std::string, AbilityColldown>> _abilities;
    Squads _squads;
    Squads _squadsInvisible;
    std::map<Side, int> _leadership;
    std::map<Side, EnergyInfo> _energy;
};
