/*
 * Declares the receiving side of the auto-play steps. A step's `accept` calls the `visit` overload
 * of its own type, so an implementer gets the concrete step with its fields and needs no cast. The
 * overloads are pure virtual, so a new kind makes every concrete visitor handle it before it
 * compiles.
 */
#pragma once

#include <string>

namespace zr {

// Declared and not included, because AutoActionKinds.h includes this header and the two would
// otherwise need each other.
class AutoAction;
class AutoActionBuildUnit;
class AutoActionCheatAddAbility;
class AutoActionCheatAddResource;
class AutoActionClick;
class AutoActionClickUnit;
class AutoActionCloseWindow;
class AutoActionCreateAbilities;
class AutoActionDoubleClick;
class AutoActionExitApp;
class AutoActionFinishBattle;
class AutoActionMoveSquad;
class AutoActionPressButton;
class AutoActionRecruiteUnit;
class AutoActionRunBattle;
class AutoActionSelectAbility;
class AutoActionTouchDrag;

/// Performs each kind of auto-play step.
class IVisitorAutoAction {
public:
    static constexpr const char* TYPE = "IVisitorAutoAction";

    // Lets a visitor be deleted through this interface.
    virtual ~IVisitorAutoAction() = default;

    // Gets a plain step, and any kind that doesn't override `accept`.
    virtual void visit(AutoAction* action) = 0;
    virtual void visit(AutoActionExitApp* action) = 0;
    virtual void visit(AutoActionPressButton* action) = 0;
    virtual void visit(AutoActionCloseWindow* action) = 0;
    virtual void visit(AutoActionClickUnit* action) = 0;
    virtual void visit(AutoActionMoveSquad* action) = 0;
    virtual void visit(AutoActionClick* action) = 0;
    virtual void visit(AutoActionDoubleClick* action) = 0;
    virtual void visit(AutoActionTouchDrag* action) = 0;
    virtual void visit(AutoActionCheatAddResource* action) = 0;
    virtual void visit(AutoActionCheatAddAbility* action) = 0;
    virtual void visit(AutoActionRunBattle* action) = 0;
    virtual void visit(AutoActionFinishBattle* action) = 0;
    virtual void visit(AutoActionCreateAbilities* action) = 0;
    virtual void visit(AutoActionSelectAbility* action) = 0;
    virtual void visit(AutoActionRecruiteUnit* action) = 0;
    virtual void visit(AutoActionBuildUnit* action) = 0;

    // Gives the interface's name unless an implementer overrides it.
    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
