#pragma once

#include "base/Vec2.h"
#include "core/runtime/TriggerTimer.h"
#include "scenes/battle/components/UnitComponent.h"

/// Makes a unit fight: it holds the target, walks into range and runs the cycle of preparing, shooting and checking.
/// A hit goes straight to the target, or with a shell that deals it as area damage where it lands.
class ComponentAttack : public UnitComponent {
public:
    static constexpr int kNoSkill = -1;

    /// Losing a target does not clear it; the next attack order replaces it.
    const std::weak_ptr<ComponentTargetable>& getTarget() const { return _target; }
    void setTarget(const TargetInfo& info) { _target = info.target; }
    /// Null once the target is gone.
    Unit* getTargetUnit() const;
    engine::Vec2 getPointAroundTarget() const { return _pointAroundTarget; }

    /// Takes the nearest candidate, or none.
    virtual void chooseTarget(std::span<const TargetInfo> candidates);
    virtual float getPrepareDuration() const { return _prepareDuration; }
    /// The period of the cycle, in seconds.
    virtual float getFrequence() const { return _frequence; }
    float getDamage() const { return _damage; }

    bool checkDistanceToTarget() const;
    /// A free point just inside the reach, on this unit's side of the target.
    engine::Vec2 selectPointAroundTarget() const;
    /// Takes the draw for a critical hit.
    ComponentEventDamage createEventDamage(int skillIndex = kNoSkill) const;

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

protected:
    virtual void prepare();
    virtual void shoot();
    virtual void checkTargetHealth();
    /// A parameter of a hero's active skill, at the level that its owner has trained.
    virtual float skillParameter(int /*skillIndex*/, Parameter /*which*/) const { return 0; }

    void initTimer();
    void startAttack();
    void chooseRandomTarget(std::span<const TargetInfo> candidates);
    void announceShot(std::string_view soundKey = {});
    void hitTarget(int skillIndex = kNoSkill);
    /// One shot that hits every enemy within the attack radius.
    void blast();
    void launchBullet(const std::string& layout, engine::Vec2 offset, const ComponentEventDamage& hit, float radius);
    void showAim();
    void hideAim();
    void showEffect();

    /// The enemies of the unit's side within `radius` of it, nearest first.
    std::vector<TargetInfo> getTargets(float radius) const;
    static std::vector<TargetInfo> findEnemies(BattleController& battle, Side side, engine::Vec2 center, float radius);
    static void hitAll(std::span<const TargetInfo> targets, const ComponentEventDamage& hit);

    std::weak_ptr<ComponentTargetable> _target;
    bool _attacking = false;
    float _frequence = 0;
    float _prepareDuration = 0;
    float _attackRadius = 0;

private:
    void moveToTarget();
    void stopAttack();
    void restartCycle();
    engine::Vec2 muzzleOffset() const;

    float _damage = 0;
    float _criticalChance = 0;
    /// Seconds since the last walk towards the target was ordered.
    float _moveOrderTime = 0;
    TriggerTimer _timer;
    /// The timer fires a trigger that lies on the border of two steps in both; a cycle has one shot all the same.
    bool _shotSpent = false;
    std::string _aimTemplate;
    std::string _bulletTemplate;
    std::string _effectTemplate;
    engine::Vec2 _bulletOffset;
    engine::Vec2 _pointAroundTarget;
};
