/*
 * Describes tutorial steps as plain data: a class holds the parameters of one condition, and none
 * of them does the waiting itself. The visitor given to `accept` gets the step back under its
 * concrete type and works from its fields. `accept` reads the same in each class yet cannot move
 * to the base, because `this` would then have the base's type and could not select the step's own
 * `visit` overload. A new step therefore needs its own override, a matching overload in the
 * visitor and its fields in ZR_CLASS.
 */
#pragma once

#include "model/tutorial/IVisitorTutorialAction.h"
#include "model/tutorial/TutorialAction.h"

namespace zr {

// The tutorial steps that hold the script until something happens.

/// Waits `duration` seconds.
class TutorialActionSleep : public TutorialAction {
public:
    // Zero by default, so a step that leaves it out asks for no pause.
    float duration = 0;
    // On unless the step says otherwise. It is only data for the visitor, since nothing in this
    // class touches input.
    bool lock_touches = true;

    // The overload is chosen at compile time from the type of `this`, so the visitor needs no
    // cast.
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionSleep, TutorialAction, duration, lock_touches);
};

/// Waits for the end of the battle.
class TutorialActionWaitCampDestroy : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitCampDestroy, TutorialAction);
};

// Has no fields: its type alone tells the visitor what to wait for.
class TutorialActionWaitCapture : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitCapture, TutorialAction);
};

/// `state` is "process" or "open".
class TutorialActionWaitChestSlotChanged : public TutorialAction {
public:
    std::string state;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitChestSlotChanged, TutorialAction, state);
};

class TutorialActionWaitConstructionFinished : public TutorialAction {
public:
    // Spelled the other way round from `name_unit` in the steps below; the ZR_CLASS list must use
    // each field's own spelling.
    std::string unit_name;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitConstructionFinished, TutorialAction, unit_name);
};

class TutorialActionWaitCreateUnitFinish : public TutorialAction {
public:
    std::string name_unit;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitCreateUnitFinish, TutorialAction, name_unit);
};

// Has the same fields as TutorialActionWaitCreateUnitFinish, so only the overload that `accept`
// picks tells the two apart.
class TutorialActionWaitCreateUnitStart : public TutorialAction {
public:
    std::string name_unit;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitCreateUnitStart, TutorialAction, name_unit);
};

class TutorialActionWaitEnergy : public TutorialAction {
public:
    int count = 0;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitEnergy, TutorialAction, count);
};

class TutorialActionWaitResponseAbilityChanged : public TutorialAction {
public:
    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitResponseAbilityChanged, TutorialAction);
};

/// Waits for the server's answer of this type name.
class TutorialActionWaitResponseCommand : public TutorialAction {
public:
    std::string command_type;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitResponseCommand, TutorialAction, command_type);
};

class TutorialActionWaitScene : public TutorialAction {
public:
    std::string scene_name;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitScene, TutorialAction, scene_name);
};

/// Waits for a node to be on screen.
class TutorialActionWaitUi : public TutorialAction {
public:
    std::string name_element;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitUi, TutorialAction, name_element);
};

class TutorialActionWaitUnitInArea : public TutorialAction {
public:
    std::string name_unit;
    // Kept as text; nothing in this class turns it into coordinates.
    std::string pos;
    // Zero by default, which leaves an area of no extent, so a step should set it.
    float radius = 0;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitUnitInArea, TutorialAction, name_unit, pos, radius);
};

/// `units` holds names with commas between them.
class TutorialActionWaitUnitSelected : public TutorialAction {
public:
    // One string rather than a list, so splitting at the commas is left to the reader of the
    // field.
    std::string units;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitUnitSelected, TutorialAction, units);
};

/// Waits for a window to open and close.
class TutorialActionWaitWindowWasClosed : public TutorialAction {
public:
    std::string window;

    void accept(IVisitorTutorialAction* visitor) override { visitor->visit(this); }

    ZR_CLASS(TutorialActionWaitWindowWasClosed, TutorialAction, window);
};

} // namespace zr
