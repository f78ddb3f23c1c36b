/*
 * Brings heroes, abilities and captured units onto the field, and takes the hero off it again. A
 * `request` method checks the rules, calls the matching `command` method to change the battle,
 * then calls the `on` handler that reports the action. The `command` methods do not repeat the
 * landing checks, so a caller that skips the request must have settled them. Landings with a
 * capsule show the effect at once and create the unit later through `runLater`. HeroInfo carries
 * health and rank from one hero unit to the next.
 */
#include "app/client/BaseController.h"
#include "core/runtime/Exception.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/FieldGeometry.h"
#include "scenes/battle/SideOwner.h"
#include "scenes/battle/UnitParametersCache.h"
#include "scenes/battle/components/ComponentController.h"
#include "scenes/battle/components/ComponentEvent.h"
#include "scenes/battle/components/ComponentSquad.h"
#include "scenes/battle/controllers/BattleAnalytics.h"
#include "scenes/battle/controllers/BattleController.h"
#include "scenes/battle/controllers/BattleRecords.h"
#include "scenes/battle/viewes/Camp.h"
#include "scenes/battle/viewes/Effects.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/SmartScene.h"

#include <algorithm>

using engine::Vec2;

namespace {

/// Round an enemy's camp.
constexpr float kNoLandingRadius = 500;
// Reach of the damage that a landing hero deals around its point.
constexpr float kLandingDamageRadius = 100;

// Seconds.
constexpr float kHeroCapsuleFall = 0.9f;
// Must match the length of the capsule's fall in its layout, because the unit is created after
// this delay and not by an event of the effect.
constexpr float kAbilityCapsuleFall = 1.5f;
constexpr float kTakeOffFade = 0.3f;

// The player's charge is spent through a request to BaseController, the opponent's directly in the
// local model. Any other side pays nothing.
void spendCharge(Side side, const zr::DataAbility* ability) {
    if (side == Side::player) {
        BaseController::shared().requestConsumeAbility(ability);
    } else if (side == Side::opponent) {
        // An opponent without a model for this ability is skipped. The lower bound keeps a count
        // of 0 at 0 instead of letting it fall to -1.
        if (zr::ModelAbility* charges = ownerOf(side).system_abilities->find_model(ability))
            charges->storage_count = std::max(charges->storage_count - 1, 0);
    }
}

} // namespace

// Not a plain query: when it refuses the player, it also draws a cross at the point.
// `ignoreBlocks` lifts the check against map polygons, but enemy camps still keep their distance.
bool BattleController::canDesantUnitInPoint(Side side, Vec2 point, bool ignoreBlocks) {
    const Side enemy = side == Side::opponent ? Side::player : Side::opponent;
    // The comparison is strict: at a weighted distance of 499 the point is refused, at exactly 500
    // it is accepted.
    const bool guarded = std::ranges::any_of(_model->_camps, [&](const IntrusivePtr<Camp>& camp) {
        return camp->getSide() == enemy && weightedDistance(camp->getPosition(), point) < kNoLandingRadius;
    });
    const bool allowed = !guarded && (ignoreBlocks || !_model->_map.pointInAnyPolygon(point));
    // Fog and the cross concern the player alone, so other sides get their answer before either is
    // considered.
    if (side != Side::player)
        return allowed;
    if (allowed && !_scene->isPointHidenByFog(point))
        return true;
    createForbiddenCross(point);
    return false;
}

void BattleController::createForbiddenCross(Vec2 point) {
    if (const auto cross = xml::scenesBattleUi::load_forbidden_cross()) {
        _scene->addUiNodeInWorld(cross, point, true);
        runLayoutEvent(cross.get(), "appearance");
    }
}

void BattleController::showEffect(const std::string& layout, Vec2 point, bool withSound) {
    const auto effect = xmlLoader::load_node(layout);
    // An effect that fails to load is skipped quietly, so the action that asked for it still goes
    // on.
    if (!effect)
        return;
    effect->setPosition(point);
    _scene->addObjectToWorld(effect, effect->getLocalZOrder());
    runLayoutEvent(effect.get(), "appearance");
    // In fog the effect is still placed and its appearance still runs, but the sound is held back
    // so as not to give the landing away.
    if (withSound && !_scene->isPointHidenByFog(point))
        runLayoutEvent(effect.get(), "play_sound");
}

// The stage holds the action and may outlive the battle, so only a weak pointer is kept and the
// work is dropped if the controller is gone. Callers capture a raw `this`, which is valid because
// the locked pointer lives through the call. The controller must therefore be owned by a
// shared_ptr.
void BattleController::runLater(float seconds, std::function<void()> work) {
    const auto run = [battle = weak_from_this(), work = std::move(work)] {
        if (const auto controller = battle.lock())
            controller->runGuarded(work);
    };
    _scene->getStage().runAction(engine::sequence({engine::delay(seconds), engine::call(run)}));
}

bool BattleController::requestRessurectHero(Side side, Vec2 point) {
    const HeroInfo& hero = _model->_heroes.at(side);
    // The point is tested first, so a bad point shows the player a cross even while the hero is
    // not ready. With a delay of 30, a wait of 29 is refused and 30 passes.
    if (!canDesantUnitInPoint(side, point, false) || hero.timeWithoutHero < hero.resurrectionDelay || hero.landing)
        return false;
    commandRessurectHero(side, point);
    onRessurectHero(side == Side::player, side, point);
    return true;
}

void BattleController::commandRessurectHero(Side side, Vec2 point) {
    // Blocks further requests while the capsule falls. landHero clears it once the hero stands on
    // the field.
    _model->_heroes.at(side).landing = true;
    showEffect(xml::scenesBattleUnits::HERO_CAPSULE, point, true);
    runLater(kHeroCapsuleFall, [=, this] { landHero(side, point); });
}

void BattleController::landHero(Side side, Vec2 point) {
    HeroInfo& hero = _model->_heroes.at(side);
    const zr::DataUnit* data = selectedHero(side);
    Unit* unit = _model->getUnitFromSquad(createSquad(data->name, point, side));
    // The rank first: becoming a veteran multiplies the health, and the kept health has that in it already.
    unit->getComponentSquad()->setVeteranCounter(hero.veteranCounter, false);
    if (hero.health > 0)
        unit->getComponentHealth()->setCurrentHealth(hero.health);
    hero.setUnit(unit);
    // The kept health serves one landing. Left in place, it would also be given to a hero that
    // later dies and returns.
    hero.health = 0;
    hero.landing = false;
    _model->observerHeroAlive.notify(unit);
    applyDamageOnDesant(data, side, point);
}

void BattleController::applyDamageOnDesant(const zr::DataUnit* hero, Side side, Vec2 point) {
    const UnitParametersCache& parameters = UnitParametersCache::shared();
    ComponentEventDamage hit;
    hit.damage = parameters.get(side, hero, UnitParametersCache::Parameter::damage_on_desant_hero);
    hit.multipliers = parameters.getDamageMultiplier(side, hero);
    if (hit.damage > 0)
        massiveDamage(hit, side, point, kLandingDamageRadius);
}

void BattleController::requestTakeHero() {
    const HeroInfo& hero = _model->_heroes.at(Side::player);
    // A hero that has just been killed must die: taken off, it would come back at once and in full health.
    if (!hero.unit || !hero.unit->hasHealthLeft() || hero.timeOnField < hero.takeOffDelay)
        return;
    // Read before the command, which clears the hero's unit, and passed on so that the model and
    // the message hold the same value.
    const float health = hero.unit->getComponentHealth()->getCurrentHealth();
    commandTakeHero(Side::player, health);
    onTakeHero(true, health);
}

void BattleController::commandTakeHero(Side side, float health) {
    HeroInfo& hero = _model->_heroes.at(side);
    // This owning copy keeps the unit alive after commandRemoveUnit, since its controller, fade
    // and position are still used below.
    if (const IntrusivePtr<Unit> unit = hero.unit) {
        const int veteranCounter = unit->getComponentSquad()->getVeteranCounter();
        commandRemoveUnit(unit->getID(), false);
        if (const auto& controller = unit->getComponentController())
            controller->stop();
        unit->runAction(engine::fadeOut(kTakeOffFade));
        showEffect(xml::scenesBattleViewes::HERO_TELEPORT, unit->getPosition());
        hero.veteranCounter = veteranCounter;
    }
    hero.health = health;
    // Setting the wait to the full delay lets a hero that was taken off return without waiting:
    // with a delay of 40, the test 40 < 40 no longer refuses it.
    hero.timeWithoutHero = hero.resurrectionDelay;
    hero.setUnit(nullptr);
}

void BattleController::requestHeroUseSkill(const Unit* hero, int index) {
    const Side side = hero->getSide();
    const HeroInfo& info = _model->_heroes.at(side);
    if (!info.unit || info.getCurrentSkillState(index) != HeroInfo::ready)
        return;
    commandHeroUseSkill(side, index);
    onHeroUseSkill(side == Side::player, side, index);
}

void BattleController::commandHeroUseSkill(Side side, int index) {
    HeroInfo& hero = _model->_heroes.at(side);
    // The command checks for itself, as `index` may come from a message: without a unit or such a
    // skill it reports failure and leaves the skills alone.
    if (!hero.unit || !hero.hasSkill(index))
        return onFailedExecuteCommand();
    HeroInfo::Skill& skill = hero.skills[index];
    skill.elapsed = 0;
    skill.activeLeft = skill.duration;
    hero.unit->dispatch(ComponentEventIndex(index));
}

bool BattleController::requestCreateAbility(Side side, const zr::DataAbility* ability, Vec2 point) {
    // The field still takes taps until the result window opens, and a charge is the player's own property.
    if (_model->_finished || !canDesantUnitInPoint(side, point, ability->unit_kind == zr::UnitKind::other))
        return false;
    // Spent only after the point is accepted, so a refused tap costs nothing.
    spendCharge(side, ability);
    commandCreateAbility(side, ability->name, point);
    onCreateAbility(side == Side::player, side, ability->name, point);
    return true;
}

void BattleController::commandCreateAbility(Side side, const std::string& name, Vec2 point) {
    const auto* ability = zr::DataStorage::shared().get<zr::DataAbility>(name);
    AbilityColldown& cooldown = _model->_abilities.at(side).at(name);
    // The capture is by value, so `name` is copied as a string and stays valid when the drop runs
    // after the capsule's fall.
    const auto drop = [=, this] {
        if (!dropUnit(ability->unit_kind, name, side, point))
            ASSERT(0);
    };
    if (ability->use_capsule_on_create) {
        showEffect(xml::scenesBattleUnits::ABILITY_CAPSULE, point);
        runLater(kAbilityCapsuleFall, drop);
    } else {
        drop();
    }
    // The cooldown restarts at the order, not at the landing, so the 1.5 seconds of a capsule's
    // fall count towards it.
    cooldown.elapsed = 0;
    _model->observerAbilityCreated.notify(side, name);
    if (side == Side::player)
        battle_analytics::abilityUsed(*_model, name);
}

void BattleController::requestCreateUnitByCaptured(Side side, const zr::DataUnit* data, Vec2 point) {
    // Only the master decides on such a unit. The other client learns of it through the command
    // that onCreateUnit sends.
    if (!_model->isMaster())
        return;
    commandCreateUnit(side, data->name, point);
    onCreateUnit(side, data->name, point);
}

void BattleController::commandCreateUnit(Side side, const std::string& name, Vec2 point) {
    const zr::UnitKind kind = unitRecord(name)->kind;
    showEffect(xml::scenesBattleUnits::ABILITY_CAPSULE, point, true);
    runLater(kAbilityCapsuleFall, [=, this] {
        if (!dropUnit(kind, name, side, point))
            onFailedExecuteCommand();
    });
}

// Returns false, with nothing created, for a kind that cannot be dropped, and the callers choose
// how to report that. A turret is made as a single unit, so its observers are told here.
bool BattleController::dropUnit(zr::UnitKind kind, const std::string& name, Side side, Vec2 point) {
    switch (kind) {
    case zr::UnitKind::squad:
    case zr::UnitKind::other:
        createSquad(name, point, side);
        return true;
    case zr::UnitKind::turret:
        _model->observerUnitAdded.notify(createUnit(name, point, side));
        return true;
    default:
        return false;
    }
}
