/*
 * Holds the parameters of each auto-play step and none of the work. A script's step is handed to a
 * visitor through `accept`, where the type of `this` selects the `visit` overload for that kind,
 * and the visitor performs it. A new kind needs its own overload in IVisitorAutoAction: without
 * one, `visit(this)` still compiles but converts to the base and lands in `visit(AutoAction*)`.
 * Each class lists its own fields in its ZR_CLASS line and leaves out inherited ones.
 */
#pragma once

#include "model/resources/Resource.h"
#include "model/tutorial/AutoAction.h"
#include "model/tutorial/IVisitorAutoAction.h"

namespace zr {

// Declarations are enough, as the steps only keep pointers to these records.
class DataAbility;
class DataUnit;

// Delays are in seconds, points are texts such as "10x20", and an exit code ends the process.

/// Builds in the player's first free slot.
class AutoActionBuildUnit : public AutoAction {
public:
    const DataUnit* data = nullptr;
    // Decides whether a failed build ends the run with `exit_code` or lets the script go on.
    bool exit_on_cannot_build = true;
    // Differs from the default 1 of a failed recruit and the 42 of AutoActionExitApp, so the code
    // tells which step ended the run.
    int exit_code = 2;

    // Looks the same in each kind but can't move to the base, where `this` would have the base
    // type and select another overload.
    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionBuildUnit, AutoAction, data, exit_on_cannot_build, exit_code);
};

// Gives the player an ability without the usual play. The count starts at 0, so the script has to
// name one.
class AutoActionCheatAddAbility : public AutoAction {
public:
    const DataAbility* data = nullptr;
    int count = 0;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionCheatAddAbility, AutoAction, data, count);
};

// The same for a resource; here too the amount is 0 until the script sets it.
class AutoActionCheatAddResource : public AutoAction {
public:
    Resource resource;
    int count = 0;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionCheatAddResource, AutoAction, resource, count);
};

/// Taps a point of the screen.
class AutoActionClick : public AutoAction {
public:
    float delay = 0.2f;
    // A point of the screen, unlike the `world_` points of the double click, the squad move and
    // the drag.
    std::string pos;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionClick, AutoAction, delay, pos);
};

// Finds its target by name and side, so the script needn't know where the unit stands.
class AutoActionClickUnit : public AutoAction {
public:
    std::string name;
    std::string side;
    float delay = 0.2f;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionClickUnit, AutoAction, name, side, delay);
};

// Carries no delay of its own, unlike the button press and the clicks.
class AutoActionCloseWindow : public AutoAction {
public:
    std::string name;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionCloseWindow, AutoAction, name);
};

/// Drops the ability at random points around the player's camp.
class AutoActionCreateAbilities : public AutoAction {
public:
    const DataAbility* data = nullptr;
    // Sets how far from the camp the random points lie; at the default of 0 there is no spread.
    float distance_to_base = 0;
    // The number of drops, none unless the script sets it.
    int count = 0;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionCreateAbilities, AutoAction, data, distance_to_base, count);
};

// Takes a point of the world, so the visitor has to convert it if it works with screen touches.
class AutoActionDoubleClick : public AutoAction {
public:
    std::string world_pos;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionDoubleClick, AutoAction, world_pos);
};

class AutoActionExitApp : public AutoAction {
public:
    // Unlike the build and recruit steps, this one exits unconditionally, so its default is kept
    // apart from their 2 and 1.
    int code = 42;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionExitApp, AutoAction, code);
};

class AutoActionFinishBattle : public AutoAction {
public:
    // A step that doesn't set this ends the battle as a loss.
    bool win = false;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionFinishBattle, AutoAction, win);
};

// The squad is found by name and side, as in AutoActionClickUnit, while the goal is a point such
// as "10x20".
class AutoActionMoveSquad : public AutoAction {
public:
    std::string name;
    std::string side;
    std::string to_world_pos;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionMoveSquad, AutoAction, name, side, to_world_pos);
};

/// Presses the button at `path`, or else the first one called `name`.
class AutoActionPressButton : public AutoAction {
public:
    // Tried first; `name` matters only when this finds nothing.
    std::string path;
    std::string name;
    float delay = 0.2f;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionPressButton, AutoAction, path, name, delay);
};

/// Recruits in the first barracks that offers the unit.
class AutoActionRecruiteUnit : public AutoAction {
public:
    const DataUnit* data = nullptr;
    // The counterpart of `exit_on_cannot_build`: when false, a failed recruit doesn't end the run.
    bool exit_on_cannot_recruite = true;
    int exit_code = 1;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionRecruiteUnit, AutoAction, data, exit_on_cannot_recruite, exit_code);
};

// Without settings it asks for area 0 and no bot.
class AutoActionRunBattle : public AutoAction {
public:
    int area = 0;
    bool with_bot = false;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionRunBattle, AutoAction, area, with_bot);
};

class AutoActionSelectAbility : public AutoAction {
public:
    const DataAbility* data = nullptr;
    // Tells which slot to take; `data` names the ability.
    int slot_index = 0;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionSelectAbility, AutoAction, data, slot_index);
};

// Has separate delays for the beginning and the end, half a second and a second by default, where
// a click has just one.
class AutoActionTouchDrag : public AutoAction {
public:
    std::string world_from;
    std::string world_to;
    float delay_begin = 0.5f;
    float delay_end = 1;

    void accept(IVisitorAutoAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(AutoActionTouchDrag, AutoAction, world_from, world_to, delay_begin, delay_end);
};

} // namespace zr
