/*
 * Forms the receiving half of the dispatch for capture point actions: an action's accept calls
 * visit(this), and the overload for its class runs. Only pointers are passed, so forward
 * declarations are enough and GameplayAction.h can include this header without a cycle.
 */
#pragma once

#include <string>

namespace zr {

class GameplayAction;
class GameplayActionAddLeadership;
class GameplayActionChangeSkin;
class GameplayActionCreateUnit;
class GameplayActionDeleteUnit;
class GameplayActionEnergyIncrease;
class GameplayActionHideFog;

/// Carries out each kind of a capture point's action.
class IVisitorGameplayAction {
public:
    static constexpr const char* TYPE = "IVisitorGameplayAction";

    virtual ~IVisitorGameplayAction() = default;

    // Reached by a plain GameplayAction and by a subclass without its own accept.
    virtual void visit(GameplayAction* action) = 0;
    virtual void visit(GameplayActionAddLeadership* action) = 0;
    virtual void visit(GameplayActionCreateUnit* action) = 0;
    virtual void visit(GameplayActionDeleteUnit* action) = 0;
    virtual void visit(GameplayActionHideFog* action) = 0;
    virtual void visit(GameplayActionChangeSkin* action) = 0;
    virtual void visit(GameplayActionEnergyIncrease* action) = 0;

    virtual std::string get_type() const { return TYPE; }
};

} // namespace zr
