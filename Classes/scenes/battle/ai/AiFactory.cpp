/*
 * Turns a line of an AI script into a condition or an action. The line's name and its keys are
 * joined into one string, under which `onCreate` has registered a class; the object is then built
 * and handed its key and value pairs. A condition that matches no class is looked up as a group
 * file, whose lines are read as conditions in turn.
 */
#include "scenes/battle/ai/AiFactory.h"

#include "base/ScopeExit.h"
#include "core/device/FileSystemUtils.h"
#include "core/runtime/Exception.h"
#include "core/runtime/Split.h"
#include "model/framework/Factory.h"
#include "scenes/battle/ai/CombatConditions.h"
#include "scenes/battle/ai/CountConditions.h"
#include "scenes/battle/ai/EconomyConditions.h"
#include "scenes/battle/ai/OrderActions.h"
#include "scenes/battle/ai/Parser.h"
#include "scenes/battle/ai/SpendingActions.h"

#include <algorithm>

namespace {

using Keys = std::vector<std::string>;

// Goes through `join` just as the script's lines do, so the keys may be listed here in any order.
template <class Kind>
void registerClass(const std::string& name, const Keys& keys = {}) {
    zr::Factory::shared().registrationCommand<Kind>(AiFactory::join(name, keys));
}

/// For squads and for turrets, each with and without a count.
template <class Kind>
void registerCounting(const std::string& name, const Keys& placeKeys = {}) {
    // With the place keys `on_point` and `in_radius`, the second set is registered as
    // "has.count.in_radius.on_point.unit".
    for (Keys keys : {Keys{"unit"}, Keys{"unit", "count"}, Keys{"turret"}, Keys{"turret", "count"}}) {
        keys.insert(keys.end(), placeKeys.begin(), placeKeys.end());
        registerClass<Kind>(name, keys);
    }
}

// Arguments alternate between key and value, so only the even places are keys: {"unit", "a",
// "count", "3"} gives "unit" and "count".
std::string keyOf(const std::string& name, const AiFactory::Arguments& arguments) {
    Keys keys;
    for (std::size_t i = 0; i < arguments.size(); i += 2)
        keys.push_back(arguments[i]);
    return AiFactory::join(name, keys);
}

template <class Family>
IntrusivePtr<Family> build(const std::string& name, const AiFactory::Arguments& arguments) {
    // Null when no class is registered under the key, and then the loop is skipped and null is
    // returned. The values are set in the order of the script's line.
    auto line = zr::Factory::shared().build<Family>(keyOf(name, arguments));
    for (std::size_t i = 0; line && i + 1 < arguments.size(); i += 2)
        line->set(arguments[i], arguments[i + 1]);
    return line;
}

} // namespace

// One class may be booked under several sets of keys, one for each form that a line can take.
// Conditions and actions share a single registry, so their joined names must differ. A form that
// isn't listed here builds no action, and as a condition it is taken for a group.
void AiFactory::onCreate() {
    registerClass<AiConditionCan>("can", {"recruite"});
    registerClass<AiConditionCan>("can", {"build"});
    registerClass<AiConditionHasEnergy>("has", {"energy"});
    registerClass<AiConditionHasFreeLeadership>("has", {"free_leadership"});
    registerClass<AiConditionHasTurretSlot>("has", {"turret_slot"});
    registerCounting<AiConditionHasUnits>("has");
    registerCounting<AiConditionHasNotUnits>("has_not");
    registerCounting<AiConditionHasUnitsOnPoint>("has", {"on_point", "in_radius"});
    registerCounting<AiConditionHasNotUnitsOnPoint>("has_not", {"on_point", "in_radius"});
    registerCounting<AiConditionHasUnitsOn>("has", {"on"});
    registerClass<AiConditionUnderAttack>("under_attack", {"unit", "when"});
    registerClass<AiConditionAbility>("has", {"ability"});
    registerClass<AiConditionHeroCanComeRessuct>("hero_can_come_alive");
    registerClass<AiConditionHeroCanActivateSkill>("hero_can_use_skill", {"index"});
    registerClass<AiConditionWillDefeat>("will_defeat");
    registerClass<AiConditionWillDamaged>("will_damaged");

    registerClass<AiActionRecruiteUnit>("recruite");
    registerClass<AiActionRecruiteUnit>("recruite", {"unit"});
    registerClass<AiActionBuildTurret>("build", {"turret"});
    registerClass<AiActionSendUnitTo>("send", {"unit", "to_unit"});
    registerClass<AiActionSendUnitTo>("send", {"unit", "to_point"});
    registerClass<AiActionAttackTarget>("attack", {"target"});
    registerClass<AiActionAttackTarget>("attack", {"target", "on_point", "in_radius"});
    registerClass<AiActionStopUnit>("stop", {"unit"});
    registerClass<AiActionStopUnit>("stop", {"unit", "in_radius"});
    registerClass<AiActionDefense>("defense");
    registerClass<AiActionUseAbility>("use", {"ability"});
    registerClass<AiActionRessurectHero>("ressurect_hero");
    registerClass<AiActionHeroUseSkill>("hero_use_skill");
    registerClass<AiActionDodge>("dodge");
}

std::string AiFactory::join(const std::string& name, Keys keys) {
    // Sorting makes the order of keys in a script irrelevant: `unit` with `count` and `count` with
    // `unit` both give "has.count.unit".
    std::ranges::sort(keys);
    std::string joined = name;
    for (const std::string& key : keys) {
        // These three are left out of the name, so a line may carry them without a registration of
        // its own. They still reach `set` with their values.
        if (key != "side" && key != "state" && key != "for_attack")
            joined.append(".").append(key);
    }
    return joined;
}

// For a group only the name and the keys count, as they make up the file's name; the values are
// not passed on.
IntrusivePtr<AiCondition> AiFactory::build_condition(const std::string& name, const Arguments& arguments) {
    const auto condition = build<AiCondition>(name, arguments);
    return condition ? condition : buildGroup(keyOf(name, arguments));
}

IntrusivePtr<AiAction> AiFactory::build_action(const std::string& name, const Arguments& arguments) const {
    return build<AiAction>(name, arguments);
}

IntrusivePtr<AiCondition> AiFactory::buildGroup(const std::string& key) {
    const std::string path = "ini/ai/condition_groups/" + key + ".sai";
    // Has to be worked out before the push below, or every group would seem to include itself. The
    // list holds the groups that are still being read, so a group that leads back to itself
    // through others is caught as well, before it recurses without end.
    const bool includesItself = std::ranges::count(_groupsBeingRead, key) > 0;
    ASSERT(FileSystemUtils::isFileExist(path));
    ASSERT(!includesItself);
    _groupsBeingRead.push_back(key);
    // Takes the key off on every way out, even when a line throws. The same group can then be read
    // again later, or twice side by side within another group.
    const engine::ScopeExit done([this] { _groupsBeingRead.pop_back(); });

    const auto group = make_intrusive<AiConditionGroup>();
    for (const std::string& line : split(FileSystemUtils::getStringFromFile(path), '\n'))
        group->add(Parser::read_condition(line));
    return group;
}
