/*
 * Drives the hero's panel: health, skills, taking the hero off the field and landing it again. The
 * battle's HeroInfo is the source, and update copies it to the nodes. The state goes from alive to
 * death on the hero's death, to ressurect when the delay has passed, and back to alive in land.
 * Presses turn into requests to the controller or the input, and their results show up through
 * events and the next update.
 */
#include "scenes/battle/ui/WidgetHero.h"

#include "app/client/Model.h"
#include "engine/render/ProgressTimer.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleInterface.h"
#include "scenes/battle/BattleLayer.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/viewes/Unit.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/nodes/RequiredParts.h"
#include "toolkit/properties/Images.h"
#include "toolkit/widgets/Button.h"

using engine::ProgressTimer;

namespace {

constexpr float kGlideToHeroTime = 0.5f;

// A whole of 0 means that there is nothing to wait for, so it counts as full and avoids the
// division. 3 of 12 gives 25; the result is not capped, so 15 of 10 gives 150.
float percent(float part, float whole) {
    return whole > 0 ? part / whole * 100 : 100;
}

} // namespace

bool WidgetHero::init() {
    // Set ahead of the base init, so that a layout loaded afterwards can use the macro. A hero
    // must be selected by then.
    xmlLoader::macros::set("hero_name", USER()->selected_hero->name);
    return NodeExt_::init();
}

void WidgetHero::onLoaded() {
    NodeExt_::onLoaded();
    for (std::size_t index = 0; index < _skills.size(); ++index) {
        engine::Node* skill = &partAt(this, "abilities/" + toStr(index));
        _skills[index] = {&partAt<ProgressTimer>(skill, "progress_inactive"),
                          &partAt<ProgressTimer>(skill, "progress_active"),
                          &partAt(skill, "closed"),
                          &partAt(skill, "inactive"),
                          &partAt<engine::Sprite>(skill, "icon"),
                          &partAt<Button>(skill, "button")};
    }
    engine::Node* alive = &partAt(this, "hero/state_alive");
    engine::Node* dead = &partAt(this, "hero/state_death");
    engine::Node* ready = &partAt(this, "hero/state_ressurect");
    // updateHeroState_updateVisual turns the index in this array into a State, so the order here
    // must match the values of the enumerators.
    _nodeState = {alive, dead, ready};
    _heroHealthProgress = &partAt<ProgressTimer>(alive, "health/progress");
    _heroDeathProgress = &partAt<ProgressTimer>(dead, "health/progress");
    _buttonTake = &partAt<Button>(alive, "button_take");
    _buttonTakeProgress = &partAt<ProgressTimer>(alive, "button_take_progress");
    _landingOn = &partAt(ready, "active");
    _landingOff = &partAt(ready, "non_active");
}

NodeExt::Callback WidgetHero::get_callback_by_description(const std::string& description) {
    if (description == "select_hero")
        return [this](auto*) { selectHero(); };
    if (description == "run_skill_0" || description == "run_skill_1")
        return [this, index = description.back() - '0'](auto*) { runSkill(index); };
    if (description == "ressurect_hero")
        return [this](auto*) { switchRessurectHeroMode(); };
    if (description == "take_hero")
        return [this](auto*) { takeHero(); };
    return NodeExt_::get_callback_by_description(description);
}

void WidgetHero::setController(const std::shared_ptr<BattleController>& controller) {
    BattleLink::setController(controller);
    // Without a hero at this point nothing is subscribed, so later hero events do not reach the
    // widget.
    if (!getHero()) {
        runEvent("no_hero");
        return;
    }
    _subscriptions.add(model().observerUnitAdded, this, &WidgetHero::onAddUnit);
    _subscriptions.add(model().observerHeroAlive, this, &WidgetHero::onHeroAlive);
    _subscriptions.add(model().observerHeroDeath, this, &WidgetHero::onHeroDeath);
    onHeroAlive(getHero());
    showSkills();
}

// Null without a battle or without an entry for the player. The entry can exist while its unit is
// null, which is how callers tell a hero off the field from no hero at all.
const HeroInfo* WidgetHero::findHeroInfo() const {
    if (!isConnected())
        return nullptr;
    const auto& heroes = model()._heroes;
    const auto found = heroes.find(Side::player);
    return found == heroes.end() ? nullptr : &found->second;
}

Unit* WidgetHero::getHero() const {
    const HeroInfo* info = findHeroInfo();
    return info ? info->getUnit() : nullptr;
}

void WidgetHero::update(float /*dt*/) {
    const HeroInfo* info = findHeroInfo();
    // _resurrectionMode is already false here, since changeState cleared it on entering death, so
    // the landing starts out switched off.
    if (_state == State::death && info && info->timeWithoutHero >= info->resurrectionDelay)
        _state = State::ressurect;
    updateSkillStatus();
    updateHeroState();
}

// Needs the hero on the field, which setController has checked. The hero's data must hold a record
// for each skill slot, since at() throws on a missing one.
void WidgetHero::showSkills() {
    const auto& records = getHero()->getData()->active_skills;
    for (std::size_t index = 0; index < _skills.size(); ++index) {
        setTexture(_skills[index].icon, records.at(index).visual.icon_gameplay);
        _skills[index].button->setClickCallback(get_callback_by_description("run_skill_" + toStr(index)));
    }
    updateSkillStatus();
}

void WidgetHero::updateSkillStatus() {
    const HeroInfo* info = findHeroInfo();
    const bool onField = info && info->getUnit();
    for (int index = 0; index < std::ssize(_skills); ++index) {
        // Off the field the closed node is shown and the skill's other nodes keep their last look.
        _skills[index].closed->setVisible(!onField);
        if (onField)
            _skills[index].show(info->getCurrentSkillState(index), info->skills.at(index));
    }
}

// While cooling down the bar fills: 3 of 12 seconds gives 25. While active it runs down: 4 of 5
// left gives 80. A blocked skill shows the inactive node but keeps its button, so a press still
// reaches the controller.
void WidgetHero::SkillInfo::show(HeroInfo::SkillState state, const HeroInfo::Skill& skill) const {
    progress_inactive->setVisible(state == HeroInfo::coolingDown);
    progress_inactive->setPercentage(percent(skill.elapsed, skill.cooldown));
    progress_active->setVisible(state != HeroInfo::coolingDown);
    progress_active->setPercentage(state == HeroInfo::active ? percent(skill.activeLeft, skill.duration) : 100);
    inactive->setVisible(state != HeroInfo::ready);
    button->setVisible(state == HeroInfo::ready || state == HeroInfo::blocked);
}

// Any change of state also ends the landing mode, so a mode left on cannot carry over into the
// next state.
void WidgetHero::changeState(State state) {
    _state = state;
    _resurrectionMode = false;
    updateHeroState();
}

void WidgetHero::updateHeroState() {
    updateHeroState_updateVisual();
    const HeroInfo* info = findHeroInfo();
    if (info && _state == State::death)
        updateHeroState_onHeroDeath(*info);
    if (info && _state == State::alive)
        updateHeroState_onHeroAlive(*info);
}

void WidgetHero::updateHeroState_updateVisual() {
    for (std::size_t state = 0; state < _nodeState.size(); ++state)
        _nodeState[state]->setVisible(static_cast<State>(state) == _state);
    _landingOn->setVisible(_resurrectionMode);
    _landingOff->setVisible(!_resurrectionMode);
}

void WidgetHero::updateHeroState_onHeroDeath(const HeroInfo& info) {
    _heroDeathProgress->setPercentage(percent(info.timeWithoutHero, info.resurrectionDelay));
}

void WidgetHero::updateHeroState_onHeroAlive(const HeroInfo& info) {
    if (const Unit* hero = info.getUnit(); hero && hero->getComponentHealth()) {
        const ComponentHealth& health = *hero->getComponentHealth();
        // Cut to whole percent, so 99.7 shows as 99 and the bar is full only at full health.
        _heroHealthProgress->setPercentage(std::trunc(percent(health.getCurrentHealth(), health.getDefaultHealth())));
    }
    const bool canTake = info.timeOnField >= info.takeOffDelay;
    _buttonTake->setEnabled(canTake);
    _buttonTakeProgress->setVisible(!canTake);
    _buttonTakeProgress->setPercentage(percent(info.timeOnField, info.takeOffDelay));
}

void WidgetHero::onAddUnit(Unit* unit) {
    if (unit == getHero())
        _buttonTake->setVisible(true);
}

void WidgetHero::onHeroAlive(Unit* unit) {
    if (unit->getSide() != Side::player || _state != State::alive)
        return;
    // Kept apart from _subscriptions, so that the hero's death can drop it while the widget goes
    // on listening to the battle.
    _whileOnField.add(unit->observerSkillActivated, this, [this](auto*) { onSkillActivated(); });
    changeState(State::alive);
}

void WidgetHero::onHeroDeath(Unit* unit) {
    if (unit->getSide() != Side::player)
        return;
    _whileOnField.clear();
    changeState(State::death);
}

void WidgetHero::selectHero() {
    Unit* hero = getHero();
    if (!hero)
        return;
    // The old selection goes first, so that the hero's squad does not join squads selected before.
    input().unselectSquads();
    input().selectSquad(hero->getSquadId());
    input().showRadius(hero);
    world().centerCamera(hero->getPosition(), kGlideToHeroTime);
}

void WidgetHero::runSkill(int index) {
    if (const Unit* hero = getHero())
        getController()->requestHeroUseSkill(hero, index);
}

void WidgetHero::takeHero() {
    if (getHero())
        getController()->requestTakeHero();
}

// The flag flips before it is passed on, so a second press switches the mode off. land checks the
// same flag and does nothing once it is off.
void WidgetHero::switchRessurectHeroMode() {
    _resurrectionMode = !_resurrectionMode;
    input().setCreateUnitMode(_resurrectionMode, std::bind_front(&WidgetHero::land, this));
    updateHeroState();
}

bool WidgetHero::land(engine::Vec2 point, bool isTap) {
    if (!_resurrectionMode)
        return true;
    // A refused point keeps the landing mode on, so the player can tap elsewhere.
    if (isTap && !getController()->requestRessurectHero(Side::player, point))
        return false;
    // After a drag the next frame offers the landing again, since the wait is over.
    changeState(isTap ? State::alive : State::death);
    updateSkillStatus();
    return true;
}
