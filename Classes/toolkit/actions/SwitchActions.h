/*
 * Two instant actions that are each other's reverse. Neither holds settings of its own, so a clone
 * is simply a new object.
 */
#pragma once

#include "engine/actions/Action.h"

// Switch a button on or off.

class ActionEnable final : public engine::InstantAction {
public:
    static engine::ActionPtr create() { return make_intrusive<ActionEnable>(); }

    engine::ActionPtr clone() const override { return create(); }
    // Defined in the source file because `ActionDisable` is not yet declared at this point.
    engine::ActionPtr reverse() const override;
    void update(float t) override;
};

class ActionDisable final : public engine::InstantAction {
public:
    static engine::ActionPtr create() { return make_intrusive<ActionDisable>(); }

    engine::ActionPtr clone() const override { return create(); }
    engine::ActionPtr reverse() const override { return ActionEnable::create(); }
    void update(float t) override;
};
