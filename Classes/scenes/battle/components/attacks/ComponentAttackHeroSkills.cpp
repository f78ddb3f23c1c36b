/*
 * Lets a running skill take over a hero's attack cycle. An event switches a skill on, which sets
 * its flag and the shared countdown. While the flag is up, the timing getters and the shot read
 * the skill's numbers instead of the plain attack's, and `update` clears the flag when the
 * countdown ends. Subclasses choose what a shot does by combining the actions at the end, which
 * look their strengths up by skill index and level.
 */
#include "scenes/battle/components/attacks/ComponentAttackHeroSkills.h"

#include "app/client/Model.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentShield.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/widgets/SpineNode.h"

#include <limits>

namespace {

constexpr engine::Vec2 kBulletOffset{0, 50};
constexpr float kHealTime = 1;

} // namespace

const zr::DataSkillActive& ComponentAttackHeroSkills::skill(int index) const {
    return record().active_skills.at(index);
}

// The opponent's side looks in the opponent's cards and any other side in the user's own. The
// result is null when there is no owner or no card collection, so callers must check it.
const zr::ModelUnit* ComponentAttackHeroSkills::card() const {
    const zr::ModelUser* owner = ownSide() == Side::opponent ? OPPONENT() : USER();
    return owner && owner->system_cards ? owner->system_cards->find_card(&record()) : nullptr;
}

float ComponentAttackHeroSkills::skillParameter(int skillIndex, Parameter which) const {
    const zr::ModelUnit* owned = card();
    // A card may list fewer skills than the record has; a skill beyond its list counts as level 0,
    // just as a missing card does.
    const int level = owned && skillIndex < std::ssize(owned->skills) ? owned->skills[skillIndex]->level : 0;
    return skill(skillIndex).get_parameter(which, level);
}

std::optional<int> ComponentAttackHeroSkills::firstActiveSkill() const {
    // If skill 0 is off, `lastActiveSkill` can give just 1 or nothing, so the fallback cannot
    // return the wrong skill.
    return _skillActive[0] ? 0 : lastActiveSkill();
}

std::optional<int> ComponentAttackHeroSkills::lastActiveSkill() const {
    if (_skillActive[1])
        return 1;
    return _skillActive[0] ? std::optional(0) : std::nullopt;
}

float ComponentAttackHeroSkills::getPrepareDuration() const {
    const auto active = lastActiveSkill();
    // This time comes straight from the record, so unlike the pace it does not change with a
    // level.
    return active ? skill(*active).attack_shoot_prepare : _prepareDuration;
}

float ComponentAttackHeroSkills::getFrequence() const {
    const auto active = lastActiveSkill();
    if (!active)
        return _frequence;
    // Unlike a skill's other numbers, its pace goes by the level of the card.
    const zr::ModelUnit* owned = card();
    return skill(*active).get_parameter(Parameter::attack_rate, owned ? owned->level : 0);
}

bool ComponentAttackHeroSkills::canStartAttack() const {
    const auto startsAlone = [this](int index) { return _skillActive[index] && !needTargetToShootingSkill(index); };
    return startsAlone(0) || startsAlone(1);
}

void ComponentAttackHeroSkills::dispatch(const ComponentEvent& event) {
    // A skill that needs no target starts at once here, and the base class does not get to see
    // this event. In other cases the event falls through to it as usual.
    if (event.type == ComponentEvent::target_chosen && canStartAttack())
        startAttack();
    else if (event.type == ComponentEvent::hero_skill_used)
        activateSkill(event.as<ComponentEventIndex>().index);
    else
        ComponentAttack::dispatch(event);
}

void ComponentAttackHeroSkills::update(float dt) {
    ComponentAttack::update(dt);
    if (const auto active = firstActiveSkill()) {
        _skillTimer -= dt;
        // Two running skills share one countdown. When it ends, this step stops skill 0; the timer
        // stays at or below zero, so the next step stops skill 1.
        if (_skillTimer <= 0)
            deactivateSkill(*active);
    }
}

void ComponentAttackHeroSkills::activateSkill(int index) {
    using State = ComponentController::State;
    // The record is looked up first, so an index it lacks throws before any state has changed.
    const zr::DataSkillActive& data = skill(index);
    // Infinity less any frame time is still infinity, so a skill without a duration stays on. A
    // second activation overwrites the time left of the first.
    _skillTimer = data.duration > 0 ? data.duration : std::numeric_limits<float>::infinity();
    const auto& controller = getUnit().getComponentController();
    if (controller && (controller->getState() == State::moving || controller->getState() == State::moving_non_block))
        controller->stop();
    // The flag goes up before the steps below, so whatever they trigger already reads the skill's
    // timing and clip.
    _skillActive.at(index) = true;
    initTimer();
    onSkillActivated(index);
    getUnit().observerSkillActivated.notify(&data);
    showSkillMarker(true);
}

void ComponentAttackHeroSkills::deactivateSkill(int index) {
    // The flag is cleared before the event goes out, so that listeners asking for the timing no
    // longer get this skill's.
    _skillActive[index] = false;
    notify(ComponentEvent::target_lost);
    initTimer();
    showSkillMarker(false);
}

void ComponentAttackHeroSkills::showSkillMarker(bool shown) {
    auto* marker = findNodeWithName<SpineNode>(&getUnit(), "skill_marker");
    if (!marker)
        return;
    if (shown)
        marker->setAnimation(SpineNode::defaultTrackNumber, "idle", true);
    marker->setVisible(shown);
}

void ComponentAttackHeroSkills::prepare() {
    const auto active = lastActiveSkill();
    const std::string_view clip = active ? getAnimationSkillName(*active) : "";
    notify(ComponentEventTimedText(ComponentEvent::attack_preparing, _prepareDuration, clip));
}

void ComponentAttackHeroSkills::shoot() {
    const auto active = firstActiveSkill();
    if (!active) {
        announceShot();
        hitTarget();
        showEffect();
    } else if (needTargetToShootingSkill(*active) && !checkDistanceToTarget()) {
        notify(ComponentEvent::target_lost);
    } else {
        announceShot(UnitSounds::kSkills[*active]);
        if (*active == 0)
            shootSkill0();
        else
            shootSkill1();
    }
}

void ComponentAttackHeroSkills::orderAttack() {
    if (const auto& controller = getUnit().getComponentController())
        controller->attack();
}

void ComponentAttackHeroSkills::attack(int index) {
    hitTarget(index);
    hideAim();
}

void ComponentAttackHeroSkills::attackMass(int index) {
    hitAll(getTargets(skillParameter(index, Parameter::damage_mass_radius)), createEventDamage(index));
}

void ComponentAttackHeroSkills::createBullet(int index, const std::string& layout) {
    // The damage is worked out at launch, so the shell carries the values of that moment.
    launchBullet(layout, kBulletOffset, createEventDamage(index), skillParameter(index, Parameter::damage_mass_radius));
}

void ComponentAttackHeroSkills::healing(int index) {
    if (const float amount = skillParameter(index, Parameter::healing); amount > 0)
        notify(ComponentEventHealing(kHealTime, amount));
}

void ComponentAttackHeroSkills::healingMass(int index) {
    const float amount = skillParameter(index, Parameter::healing_mass);
    const auto battle = lockBattle();
    if (amount <= 0 || !battle)
        return;
    const float radius = skillParameter(index, Parameter::attack_radius);
    // Distance is judged by the first member of a squad, so a squad is healed whole or not at all.
    for (Unit* ally : battle->getUnitsInRadius(getUnit().getPosition(), radius, ownSide()))
        ally->dispatch(ComponentEventHealing(kHealTime, amount));
}

void ComponentAttackHeroSkills::createShield(int index) {
    const float strength = skillParameter(index, Parameter::shield);
    // Not every unit has a shield component, and a strength of zero leaves the present shield as
    // it is.
    if (const auto& shield = getUnit().getComponentShield(); shield && strength > 0)
        shield->setShield(strength);
}
