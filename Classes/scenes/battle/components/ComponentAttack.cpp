/*
 * Drives a unit's fight by events and a timer. `target_chosen` starts the attack if the target is
 * in reach, or else orders a walk. While attacking, the timer calls `prepare` at once, `shoot`
 * after the preparation and `checkTargetHealth` at the end of the period. Each of them may raise
 * `target_lost`, which comes back through the container to `dispatch`, stops the attack and
 * rewinds the timer. The hit is an event sent to the target, or handed to a bullet.
 */
#include "scenes/battle/components/ComponentAttack.h"

#include "core/runtime/Exception.h"
#include "core/runtime/Random.h"
#include "core/runtime/XmlAccessors.h"
#include "scenes/battle/BattleView.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentAnimationController.h"
#include "scenes/battle/components/ComponentTargetable.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/BulletEffect.h"
#include "scenes/battle/viewes/Effects.h"
#include "scenes/battle/viewes/ParabolicBullet.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/widgets/SpineNode.h"

#include <limits>
#include <span>

namespace {

/// A chase is re-aimed no more often than this, in seconds.
constexpr float kChasePeriod = 0.5f;
/// How far inside its reach a unit tries to stand.
constexpr float kReachMargin = 10;
constexpr std::size_t kApproachCandidates = 16;

} // namespace

// An empty template switches its part off: no aim marker, no effect, and without a bullet the hit
// is dealt at once.
void ComponentAttack::loadXml(const pugi::xml_node& element) {
    _aimTemplate = get<std::string>(element, "aim_node_template");
    _bulletTemplate = get<std::string>(element, "bullet_node_template");
    _bulletOffset = get<engine::Vec2>(element, "bullet_offset");
    _effectTemplate = get<std::string>(element, "effect_node_template");
}

// The timer is set up last, because its triggers are placed by the durations read here.
void ComponentAttack::onInit() {
    _frequence = parameter(Parameter::attack_rate);
    _prepareDuration = record().attack_shoot_prepare;
    _damage = parameter(Parameter::damage);
    _criticalChance = chance(Parameter::critical_damage);
    _attackRadius = parameter(Parameter::attack_radius);
    initTimer();
}

// The cycle.

void ComponentAttack::initTimer() {
    // Clearing first lets the timer be set up again without doubling its triggers. With a
    // preparation of 0.4 and a period of 2 seconds, it prepares at 0, shoots at 0.4 and checks the
    // target at 2.
    _timer.clear();
    _shotSpent = false;
    _timer.addTrigger(0, [this] { prepare(); });
    _timer.addTrigger(getPrepareDuration(), [this] {
        if (!_shotSpent)
            shoot();
    });
    _timer.addTrigger(getFrequence(), [this] {
        _shotSpent = false;
        checkTargetHealth();
    });
    _timer.setFrequence(getFrequence());
}

void ComponentAttack::update(float dt) {
    // Runs whether or not the unit attacks, since `moveToTarget` measures the pause between its
    // orders by it.
    _moveOrderTime += dt;
    if (_attacking) {
        _timer.update(dt);
        // If a step ends exactly at 0.4 with a preparation of 0.4, the shot fires and the flag
        // becomes true; when the next step meets the same trigger again, `shoot` is skipped. It
        // must follow the timer's update, or the first shot would be blocked too.
        _shotSpent = _timer.current() >= getPrepareDuration();
    }
}

void ComponentAttack::restartCycle() {
    _timer.reset();
    _shotSpent = false;
}

void ComponentAttack::startAttack() {
    _attacking = true;
    notify(ComponentEvent::attack_started);
}

// The timer keeps its place here; `restartCycle` rewinds it where the next attack has to begin
// with a preparation.
void ComponentAttack::stopAttack() {
    hideAim();
    _attacking = false;
}

void ComponentAttack::dispatch(const ComponentEvent& event) {
    switch (event.type) {
    // Arriving does not start the attack here: after a walk it takes another `target_chosen`, this
    // time within reach.
    case ComponentEvent::target_chosen:
        if (checkDistanceToTarget())
            startAttack();
        else
            moveToTarget();
        break;
    // Walking breaks off the attack. `attack_finished` is not sent, as it would put the picture
    // back to idle.
    case ComponentEvent::moving_started:
        stopAttack();
        restartCycle();
        break;
    case ComponentEvent::target_lost:
        stopAttack();
        notify(ComponentEvent::attack_finished);
        restartCycle();
        break;
    case ComponentEvent::unit_death:
        stopAttack();
        break;
    case ComponentEvent::veteran_gained:
        // Changes the stored damage, so repeated events build on each other: with a factor of 1.5,
        // 10 becomes 15 and then 22.5.
        _damage *= parameter(Parameter::veteran_damage_increase);
        break;
    default:
        break;
    }
}

// The target may have moved off or gone since the last check, so the reach is tested again here,
// at the shot and at the end of the period.
void ComponentAttack::prepare() {
    if (!checkDistanceToTarget()) {
        notify(ComponentEvent::target_lost);
        return;
    }
    showAim();
    notify(ComponentEventTimedText(ComponentEvent::attack_preparing, _prepareDuration));
}

void ComponentAttack::shoot() {
    if (!checkDistanceToTarget()) {
        notify(ComponentEvent::target_lost);
        return;
    }
    hideAim();
    showEffect();
    announceShot();
    // For a bullet the hit is worked out now, so the critical draw falls at launch and not at
    // landing.
    if (_bulletTemplate.empty())
        hitTarget();
    else
        launchBullet(_bulletTemplate, muzzleOffset(), createEventDamage(), parameter(Parameter::damage_mass_radius));
}

void ComponentAttack::checkTargetHealth() {
    const Unit* target = getTargetUnit();
    // A target without a health component is judged by distance alone. If the target is gone,
    // nothing is sent here; the next `prepare` finds that out and reports it.
    if (target && ((target->getComponentHealth() && !target->hasHealthLeft()) || !checkDistanceToTarget()))
        notify(ComponentEvent::target_lost);
}

// The target.

Unit* ComponentAttack::getTargetUnit() const {
    // The lock ends with the return, so the pointer is for use at once and not for keeping.
    const auto target = _target.lock();
    return target ? &target->getUnit() : nullptr;
}

void ComponentAttack::chooseTarget(std::span<const TargetInfo> candidates) {
    // An empty list clears the old target instead of leaving it in place.
    if (candidates.empty())
        _target.reset();
    else
        setTarget(candidates.front());
}

void ComponentAttack::chooseRandomTarget(std::span<const TargetInfo> candidates) {
    // Cuts the list so that the drawn candidate comes first: with 5 candidates and a draw of 7, it
    // starts at index 2. The empty case is split off because the remainder by 0 is undefined.
    // Naming the base class keeps an override of `chooseTarget` free to call this without
    // recursion.
    ComponentAttack::chooseTarget(candidates.empty() ? candidates
                                                     : candidates.subspan(Random::next() % candidates.size()));
}

bool ComponentAttack::checkDistanceToTarget() const {
    const Unit* target = getTargetUnit();
    // Having no target counts as being out of reach, so callers need no null test of their own.
    return target && BattleController::checkDistance(getUnit().getPosition(), target->getPosition(), _attackRadius,
                                                     record().blind_radius, target->getPhisicalRadius());
}

void ComponentAttack::moveToTarget() {
    // The clock starts at 0 and must exceed the period, so the first order also waits for more
    // than half a second of updates. An order refused here is not kept for later.
    if (_moveOrderTime <= kChasePeriod || !getUnit().getComponentMove() || _target.expired())
        return;
    _pointAroundTarget = selectPointAroundTarget();
    if (const auto battle = lockBattle())
        battle->requestMoveUnit(this, _pointAroundTarget);
    _moveOrderTime = 0;
}

engine::Vec2 ComponentAttack::selectPointAroundTarget() const {
    const Unit* target = getTargetUnit();
    if (!target)
        return {};
    const engine::Vec2 own = getUnit().getPosition();
    const engine::Vec2 centre = target->getPosition();
    // The vertical distance is scaled by `kDepthFactor` before normalising, and `flattened` is
    // applied on the way back, so the reach is laid out before the flattening.
    const engine::Vec2 direction = engine::Vec2(own.x - centre.x, (own.y - centre.y) * kDepthFactor).normalized();
    const float reach = _attackRadius - kReachMargin;
    // With an attack radius of 100 and a target radius of 20, the distance before flattening is
    // 100 - 10 + 20 = 110.
    engine::Vec2 best = centre + flattened(direction * (reach + target->getPhisicalRadius()));

    const auto battle = lockBattle();
    // The straight approach is taken if it lies in no polygon of the map, or if there is no battle
    // to ask.
    if (!battle || !battle->getModel()._map.pointInAnyPolygon(best))
        return best;
    float nearest = std::numeric_limits<float>::max();
    // Otherwise the free point of the ring that is nearest to the unit is taken. The ring leaves
    // out the target's own radius, so it is tighter: 90 in the same example. If every point is
    // blocked, the first choice stands.
    for (const engine::Vec2 offset : pointsOnCircle(reach, kApproachCandidates)) {
        const engine::Vec2 point = centre + flattened(offset);
        if (own.distanceSquared(point) < nearest && !battle->getModel()._map.pointInAnyPolygon(point)) {
            nearest = own.distanceSquared(point);
            best = point;
        }
    }
    return best;
}

std::vector<TargetInfo> ComponentAttack::findEnemies(BattleController& battle, Side side, engine::Vec2 center,
                                                     float radius) {
    std::vector<TargetInfo> within;
    std::vector<TargetInfo> beyond;
    // Both outer limits are the same radius, and what lands in the second list is dropped.
    battle.getTargetsInRadius(center, 0, radius, radius, within, beyond, side, false);
    return within;
}

std::vector<TargetInfo> ComponentAttack::getTargets(float radius) const {
    const auto battle = lockBattle();
    return battle ? findEnemies(*battle, ownSide(), getUnit().getPosition(), radius) : std::vector<TargetInfo>();
}

// The hit.

ComponentEventDamage ComponentAttack::createEventDamage(int skillIndex) const {
    // Without a skill this adds 0, so a plain attack and a skill share the same sums below.
    const auto ofSkill = [&](Parameter which) {
        return skillIndex == kNoSkill ? 0 : skillParameter(skillIndex, which);
    };
    const auto total = [&](Parameter which) { return parameter(which) + ofSkill(which); };

    ComponentEventDamage hit;
    // Starts from `_damage` and not from the parameter, because only the field holds what a
    // veteran has gained.
    hit.damage = _damage + ofSkill(Parameter::damage);
    hit.freezing = total(Parameter::freezing);
    hit.multipliers = UnitParametersCache::shared().getDamageMultiplier(ownSide(), &record());
    hit.squadId = getUnit().getSquadId();
    hit.ignoreShield = total(Parameter::damage_ignore_shield) > 0;
    // Comes from the skill alone, and the cast cuts off the fraction: 2.9 gives 2.
    hit.energyOnMurder = static_cast<int>(ofSkill(Parameter::generate_energy_on_murder));
    hit.damageOverTime = total(Parameter::damage_over_time);
    hit.damageOverTimeDuration = total(Parameter::damage_over_time_duration);
    // Without a multiplier no draw is made. The multiplier also covers the skill's share: (10 + 5)
    // with a factor of 2 gives 30.
    hit.critical = record().critical_damage_multiplier > 0 && happens(_criticalChance);
    if (hit.critical)
        hit.damage *= record().critical_damage_multiplier;
    return hit;
}

void ComponentAttack::hitTarget(int skillIndex) {
    if (const auto target = _target.lock())
        target->notify(createEventDamage(skillIndex));
}

void ComponentAttack::hitAll(std::span<const TargetInfo> targets, const ComponentEventDamage& hit) {
    for (const TargetInfo& info : targets) {
        // Each target is locked only at its turn, since an earlier hit may have removed it.
        if (const auto target = info.target.lock())
            target->notify(hit);
    }
}

void ComponentAttack::blast() {
    // One event serves all targets, so a single critical draw decides for the whole blast.
    hitAll(getTargets(_attackRadius), createEventDamage());
    notify(ComponentEventTimedText(ComponentEvent::attack_shot, 0));
}

void ComponentAttack::launchBullet(const std::string& layout, engine::Vec2 offset, const ComponentEventDamage& hit,
                                   float radius) {
    const auto battle = lockBattle();
    if (!battle)
        return;
    const auto bullet = xmlLoader::load_node<ParabolicBullet>(layout);
    // The layout's root must be a `ParabolicBullet`.
    ASSERT(bullet);
    // It takes its depth while still at the origin, and so flies in front of every unit.
    battle->getScene()->addObjectToWorld(bullet, 0);
    bullet->setTarget(_target);
    bullet->setBase(this, offset, hit, radius);
}

// What is seen and heard of it.

void ComponentAttack::announceShot(std::string_view soundKey) {
    // The time sent is what remains of the cycle after the preparation: 2 - 0.4 = 1.6 seconds.
    notify(ComponentEventTimedText(ComponentEvent::attack_shot, _frequence - _prepareDuration, soundKey));
}

engine::Vec2 ComponentAttack::muzzleOffset() const {
    const auto& animation = getUnit().getComponentAnimation();
    SpineNode* skin = animation ? animation->getCurrentSkinNode() : nullptr;
    if (!skin)
        return _bulletOffset;
    const engine::Vec2 bone = skin->getBonePosition("bullet");
    // The horizontal scale carries the mirroring: a bone at (30, 40) in a skin scaled by -1 gives
    // (-30, 40), so the shot leaves on the side the picture faces. With no visible skin, the
    // offset from the layout is used.
    return {bone.x * skin->getScale().x, bone.y};
}

void ComponentAttack::showEffect() {
    const auto target = _effectTemplate.empty() ? nullptr : _target.lock();
    const auto battle = lockBattle();
    if (!target || !battle)
        return;
    const auto effect = xmlLoader::load_node<BulletEffect>(_effectTemplate);
    ASSERT(effect);
    // Starts from the same muzzle point as a bullet, so the flash and the shell leave from one
    // place.
    effect->setBase(getUnit().getPosition() + muzzleOffset());
    effect->setTarget(target->getUnit().getPosition(), target->getTargetArea());
    battle->getScene()->addObjectToWorld(effect, effect->getLocalZOrder());
}

void ComponentAttack::showAim() {
    if (const auto target = _aimTemplate.empty() ? nullptr : _target.lock())
        target->notify(ComponentEventAimMarker(_aimTemplate, this));
}

// Sends this attacker along, as `showAim` does, so the target can tell whose marker is meant. It
// goes to the target held at this moment.
void ComponentAttack::hideAim() {
    if (const auto target = _aimTemplate.empty() ? nullptr : _target.lock())
        target->notify(ComponentEventAttacker(this));
}
