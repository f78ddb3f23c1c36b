#pragma once

#include "model/units/UnitKind.h"
#include "scenes/battle/components/TargetInfo.h"

#include <map>
#include <span>
#include <string_view>

class ComponentAttack;

/// What the components of a unit tell each other. Events are delivered at once and depth first, so a payload only
/// borrows its lists and texts from the sender.
struct ComponentEvent {
    enum Type {
        move_start = 32,
        move_stop,
        target_chosen,
        move_order,
        attack_order,
        moving_started,
        moving_stopped,
        move_destination_changed,
        attack_started,
        attack_finished,
        attack_preparing,
        attack_shot,
        target_lost,
        show_aim_marker,
        hide_aim_marker,
        take_damage,
        freezing_started,
        freezing_finished,
        health_decreased,
        health_increased,
        heal_over_time,
        unit_death,
        targets_found = 55,
        hero_skill_used,
        unit_appeared,
        invulnerable,
        enemy_killed,
        veteran_gained,
        construction_finished,
    };

    ComponentEvent(Type type) : type(type) {}

    /// The payload that belongs to `type`.
    template <class Payload>
    const Payload& as() const {
        return static_cast<const Payload&>(*this);
    }

    Type type;
};

struct ComponentEventTargets : ComponentEvent {
    explicit ComponentEventTargets(std::span<const TargetInfo> targets)
        : ComponentEvent(attack_order), targets(targets) {}

    std::span<const TargetInfo> targets;
};

struct ComponentEventTargetsFound : ComponentEvent {
    ComponentEventTargetsFound(std::span<const TargetInfo> inAttackRadius,
                               std::span<const TargetInfo> inAggressionRadius)
        : ComponentEvent(targets_found), inAttackRadius(inAttackRadius), inAggressionRadius(inAggressionRadius) {}

    std::span<const TargetInfo> inAttackRadius;
    std::span<const TargetInfo> inAggressionRadius;
};

/// For `attack_preparing`, the time to the shot and a clip; for `attack_shot`, the time to the next cycle and a sound
/// key. An empty text asks for the usual one.
struct ComponentEventTimedText : ComponentEvent {
    ComponentEventTimedText(Type type, float time, std::string_view text = {})
        : ComponentEvent(type), time(time), text(text) {}

    float time;
    std::string_view text;
};

struct ComponentEventAimMarker : ComponentEvent {
    ComponentEventAimMarker(std::string_view markerLayout, const ComponentAttack* attacker)
        : ComponentEvent(show_aim_marker), markerLayout(markerLayout), attacker(attacker) {}

    std::string_view markerLayout;
    const ComponentAttack* attacker;
};

struct ComponentEventAttacker : ComponentEvent {
    explicit ComponentEventAttacker(const ComponentAttack* attacker)
        : ComponentEvent(hide_aim_marker), attacker(attacker) {}

    const ComponentAttack* attacker;
};

/// One hit. It borrows nothing, so a shell may carry it after its shooter has gone.
struct ComponentEventDamage : ComponentEvent {
    ComponentEventDamage() : ComponentEvent(take_damage) {}

    float damage = 0;
    /// The share of its speed that the victim loses, 0 to 1.
    float freezing = 0;
    /// By the victim's kind, which must be there.
    std::map<zr::UnitKind, float> multipliers;
    /// The attacker's, 0 for none.
    int squadId = 0;
    bool critical = false;
    bool ignoreShield = false;
    int energyOnMurder = 0;
    /// Health per second.
    float damageOverTime = 0;
    float damageOverTimeDuration = 0;
};

/// The factor of `freezing_started`, the seconds of `invulnerable`.
struct ComponentEventValue : ComponentEvent {
    ComponentEventValue(Type type, float value) : ComponentEvent(type), value(value) {}

    float value;
};

struct ComponentEventHealing : ComponentEvent {
    ComponentEventHealing(float duration, float amount)
        : ComponentEvent(heal_over_time), duration(duration), amount(amount) {}

    float duration;
    float amount;
};

struct ComponentEventIndex : ComponentEvent {
    explicit ComponentEventIndex(int index) : ComponentEvent(hero_skill_used), index(index) {}

    int index;
};
