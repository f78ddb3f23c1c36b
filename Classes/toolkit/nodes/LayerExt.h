#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "toolkit/nodes/NodeExt.h"

#include <functional>
#include <vector>

/// A layer that comes and goes through its events "appearance" and "disappearance". It closes on the back key and on
/// the callback word "close". It starts with no size.
class LayerExt : public Extended<engine::Layer> {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Runs at the first entry only.
    virtual void appearance() { runEvent("appearance"); }
    /// The event must itself remove the layer; without one the layer goes at the next action step. Unless forced, a
    /// layer that is not running stays.
    virtual void disappearance(bool forced = false);

    Callback get_callback_by_description(const std::string& description) override;

    bool getDispatchKeyBack() const { return _dispatchKeyBack; }
    void setDispatchKeyBack(bool dispatch) { _dispatchKeyBack = dispatch; }
    /// What the back key does in place of closing the layer: for a dialog that must not be dismissed, what its button
    /// does.
    void setKeyBackAction(std::function<void()> action) { _keyBackAction = std::move(action); }

private:
    /// Brings what the appearance still eases to its end.
    void finishAppearance();

    /// The actions that the appearance started, until the layer first leaves the running.
    std::vector<engine::ActionPtr> _appearing;
    bool _appearancePending = true;
    bool _dispatchKeyBack = true;
    std::function<void()> _keyBackAction;
};
