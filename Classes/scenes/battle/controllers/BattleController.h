#pragma once

#include "core/runtime/Subscriptions.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/controllers/BattleControllerEvents.h"

#include <array>

namespace pugi {
class xml_node;
}

namespace zr {
class DataAbility;
class DataUnit;
class RealTimeLogic;
class UnitKind;
} // namespace zr

class CollisionResolver;
class ComponentAttack;
class ComponentCaptured;
class ComponentShield;
class ComponentSquad;
class TargetSearch;
struct ComponentEventDamage;
struct TargetInfo;

/// The rules of one battle. It is always held by a shared pointer.
///
/// An action has three steps. A `request` decides whether it happens; some do nothing unless this client is the master.
/// A `command` applies it without checking prices or cooldowns, since received and replayed messages run it too. Then a
/// hook of `BattleControllerEvents` reports it. Each group below is defined in a file of its own.
class BattleController : public BattleControllerEvents, public std::enable_shared_from_this<BattleController> {
public:
    using Vec2 = engine::Vec2;

    /// How far a recruited squad walks to clear the door of its barracks.
    static constexpr float kRecruitStandAside = 100;

    explicit BattleController(std::shared_ptr<BattleModel> model);
    ~BattleController() override;

    void setScene(BattleView* scene) { _scene = scene; }
    BattleView* getScene() const { return _scene; }
    const BattleModel& getModel() const { return *_model; }
    BattleModel& getModelMutable() { return *_model; }
    bool isOnline() const { return _online; }

    /// Empty unless the battle is online.
    virtual std::shared_ptr<zr::RealTimeLogic> getPhotonConnection() const { return nullptr; }
    virtual void clear();
    /// A command named something that is not there.
    virtual void onFailedExecuteCommand() {}

    /// Runs a part of the battle. If it throws, the log is uploaded and the battle ends as if the opponent had left.
    void runGuarded(const std::function<void()>& work);
    /// Plays the time that the application spent in the background.
    void onAppWillEnterForeground(int seconds);

    // Loading the level.

    virtual void loadArea(const IntrusivePtr<zr::AreaConfiguration>& configuration);

    // Creating.

    /// Both clients give an object the same id, as long as they create each side's objects in the same order.
    int getId(Side side);
    /// Adds the unit to the model; announcing it is left to the caller.
    Unit* createUnit(const std::string& name, Vec2 position, Side side, bool invisible = false,
                     const std::shared_ptr<ComponentSquad>& squad = nullptr, Unit* existing = nullptr);
    int createSquad(const std::string& name, Vec2 position, Side side, bool invisible = false);
    TurretSlotView* createTurretSlot(const std::string& kind, Camp* camp, Vec2 offset, bool active);
    void addMapBlockingPolygon(Vec2 centre, float radius, int count, float scaleX, float scaleY);
    void removeDecorationFromModel(const engine::Node* node);

    // The frame step and the finish.

    virtual void update(float dt);
    virtual bool isReadyToUpdateLogic() const { return true; }
    void updateLogic(float dt);
    void resolveCollisions(float dt);
    void increaseEnergy(Side side);
    float getLeftTime() const;
    bool checkDefeat(Side side, std::string& finishType);
    bool checkBattleFinish();
    void requestBattleFinished(Side defeated, const std::string& finishType);
    virtual void commandBattleFinished(Side defeated, const std::string& finishType);
    void onOpponentLeaveRoom();

    // Orders and searches.

    /// An enemy at the point turns the move into an attack.
    void requestMoveSquads(const SquadIds& squadsIds, Vec2 point);
    void requestMoveSquad(int squadId, Vec2 point);
    void commandMoveSquads(const SquadIds& squadsIds, Vec2 point);
    void commandMoveSquadsToTarget(const SquadIds& squadsIds, int targetId);
    void requestMoveUnit(ComponentAttack* initiator, Vec2 point);
    void commandMoveUnit(int unitId, Vec2 point);
    void standAsideSquad(int squadId, float distance);
    Vec2 getSquadPosition(int squadId) const;
    /// The centre itself when the map has no free point.
    Vec2 findFreePointAround(Vec2 centre, float radius) const;
    /// Fills the lists with the side's enemies, nearest first. With `useLastOrder`, the target of the latest attack
    /// order hides all others while it is within reach.
    void getTargetsInRadius(Vec2 point, float blindRadius, float attackRadius, float aggrRadius,
                            std::vector<TargetInfo>& attackTargets, std::vector<TargetInfo>& aggrTargets, Side side,
                            bool useLastOrder);
    /// The members of the side's squads whose first member is within the radius.
    std::vector<Unit*> getUnitsInRadius(Vec2 point, float radius, Side side) const;
    /// Whether the weighted distance lies between `minimum` and `radius + extra`.
    static bool checkDistance(Vec2 a, Vec2 b, float radius, float minimum = 0, float extra = 0,
                              float* distance = nullptr);

    // Recruiting and building.

    int getCostSquad(const zr::DataUnit* data, Side side) const;
    int getCostTurret(const zr::DataUnit* data, Side side) const;
    bool canBuyUnit(Side side, const std::string& name) const;
    /// The caller has checked the energy and the leadership.
    void requestRecruitUnit(Side side, Unit* barracks, const std::string& name);
    void commandRecruiteUnitStart(int barracksId, Side side, const std::string& name, float start, float duration,
                                  Vec2 point, int& squadId, std::vector<int>& unitIds);
    void commandRecruiteUnit(int barracksId, Side side, const std::string& name, int squadId);
    void requestBuildUnit(TurretSlotView* slot, const std::string& name);
    void commandBuildUnit(Side side, const std::string& name, Vec2 point, int& unitId);
    void requestSellUnit(TurretSlotView* slot, Unit* turret);
    void commandSellUnit(int unitId);
    void openRecruitMenu(Unit* barracks, const std::string& mode, const std::vector<std::string>& units);
    void openBuildTurretMenu(TurretSlotView* slot);
    /// For the rest of the battle.
    void lockOpenMenuUnit() { _menusLocked = true; }

    // Removing, respawning and promoting.

    void requestRemoveUnit(Unit* unit);
    void commandRemoveUnit(int unitId, bool kill);
    /// Hides the unit now; the master removes it in its next step.
    void deleteUnit(Unit* unit);
    void requestResurrectUnit(ComponentSquad* squad);
    void commandRessurectUnit(int squadId);
    void requestGotVeteran(int squadId);
    void commandGotVeteran(int squadId);
    void requestCreateSpamers();
    void commandCreateSpamers();

    // Heroes, abilities and whatever else lands on the field.

    /// A refusal shows the player a cross.
    bool canDesantUnitInPoint(Side side, Vec2 point, bool ignoreBlocks);
    void createForbiddenCross(Vec2 point);
    bool requestRessurectHero(Side side, Vec2 point);
    void commandRessurectHero(Side side, Vec2 point);
    void applyDamageOnDesant(const zr::DataUnit* hero, Side side, Vec2 point);
    void requestTakeHero();
    void commandTakeHero(Side side, float health);
    void requestHeroUseSkill(const Unit* hero, int index);
    void commandHeroUseSkill(Side side, int index);
    /// The caller has checked the cooldown.
    bool requestCreateAbility(Side side, const zr::DataAbility* ability, Vec2 point);
    void commandCreateAbility(Side side, const std::string& name, Vec2 point);
    void requestCreateUnitByCaptured(Side side, const zr::DataUnit* data, Vec2 point);
    void commandCreateUnit(Side side, const std::string& name, Vec2 point);

    // What components ask for.

    /// The damage falls from full at the centre to none at the rim.
    void massiveDamage(const ComponentEventDamage& event, Side attacker, Vec2 centre, float radius);
    void requestActions(Side side, bool captured, ComponentCaptured* point);
    void commandActions(Side side, bool captured, int unitId);
    void requestActivateShield(ComponentShield* shield, float value);
    void commandActivateShield(int unitId, float value);
    void requestActivateShieldToUnits(ComponentShield* shield, float radius, float value);
    void commandActivateShieldToUnits(const std::vector<int>& unitIds, float value);
    void requestSafeJump(Unit* unit);
    void commandSafeJump(int unitId, Vec2 point);
    void requestGenerateEnergy(Side side, int amount, Unit* source);
    void commandGenerateEnergy(Side side, int amount, int unitId);

protected:
    // `variant` is -1 for the level's own children.
    virtual void loadParams(const pugi::xml_node& level);
    virtual void loadXmlEntity(int variant, const pugi::xml_node& element);
    virtual void loadVariants(const pugi::xml_node& element);
    virtual void loadCamps(int variant, const pugi::xml_node& element);
    virtual void loadUnits(int variant, const pugi::xml_node& element);
    virtual void loadMap(int variant, const pugi::xml_node& element);
    virtual void loadSpamers(int variant, const pugi::xml_node& element);
    /// Only a battle against a bot has use for the scripts.
    virtual void loadAi(int /*variant*/, const pugi::xml_node& /*element*/) {}
    virtual void loadVisual(int variant, const pugi::xml_node& element);
    virtual void onLoadFinished();

    /// Marks the battle finished, sends the result to the server and freezes the field.
    void finishBattle(Side defeated, const std::string& finishType, const std::string& scenario, int scenarioId,
                      bool friendly);
    /// Whether this client was the master when the battle began, and so is the one that created the room.
    bool isFounder() const { return _founder == Side::player; }
    /// Moves the unit at once, without walking.
    void placeUnit(Unit& unit, Vec2 point);

    std::shared_ptr<BattleModel> _model;
    BattleView* _scene = nullptr;
    bool _online = false;

private:
    void loadCamp(const pugi::xml_node& element);
    void loadTurretSlot(Camp* camp, const pugi::xml_node& element);
    void placeHero(Side side, Vec2 position);
    Unit* placeBuilt(const std::string& name, Vec2 position, Side side);

    bool removeDepartedUnits();
    void updateUnits(float dt);
    void completeRecruits();
    void updateAbilities(float dt);

    bool isPointFree(Vec2 point) const;
    void considerLastOrderedTarget();

    void takeOutOfSquad(Unit* unit);
    void releaseHero(Unit* unit);
    void cancelRecruit(Unit* barracks);
    void regroupSquad(int squadId);

    void showEffect(const std::string& layout, Vec2 point, bool withSound = false);
    /// By the scene's clock, which runs on while the battle is paused.
    void runLater(float seconds, std::function<void()> work);
    void landHero(Side side, Vec2 point);
    /// False for a kind that cannot be dropped on the field.
    bool dropUnit(zr::UnitKind kind, const std::string& name, Side side, Vec2 point);

    /// Ids go by this, not by who is the master now: a client that is offline would number its objects otherwise.
    Side _founder = Side::player;
    /// The founder's objects, the other client's and the neutral ones.
    std::array<int, 3> _idCounters{10000, 20000, 30000};
    TriggerTimer _energyTimer;
    TriggerTimer _spamersTimer;
    std::unique_ptr<TargetSearch> _targetSearch;
    std::unique_ptr<CollisionResolver> _collisions;
    // The target of the latest attack order, whichever side gave it.
    int _lastTargetUnitId = -1;
    int _lastTargetSquadId = -1;
    bool _menusLocked = false;
    bool _applyingActions = false;
    Subscriptions _subscriptions;
};
