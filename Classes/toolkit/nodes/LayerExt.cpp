#include "toolkit/nodes/LayerExt.h"

#include "engine/actions/Tweens.h"
#include "engine/input/Listeners.h"

#include <algorithm>
#include <set>

bool LayerExt::init() {
    if (!Layer::init())
        return false;
    setContentSize({});

    const auto keys = make_intrusive<engine::KeyboardListener>();
    keys->onReleased = [this](engine::KeyCode key, engine::Event& event) {
        if (key != engine::KeyCode::Back || !_dispatchKeyBack)
            return;
        event.stopPropagation();
        if (const auto action = _keyBackAction)
            action();
        else
            disappearance(false);
    };
    addListener(keys);
    return true;
}

void LayerExt::onEnter() {
    Layer::onEnter();
    if (!std::exchange(_appearancePending, false))
        return;
    std::set<const engine::Action*> before;
    forEachInDrawOrder([&](engine::Node& node) {
        for (const engine::ActionPtr& action : node.getRunningActions())
            before.insert(action.get());
    });
    appearance();
    forEachInDrawOrder([&](engine::Node& node) {
        for (const engine::ActionPtr& action : node.getRunningActions()) {
            if (!before.contains(action.get()) && action->getDuration() < engine::Action::kEndless)
                _appearing.push_back(action);
        }
    });
}

// A window that a newer one covers as it eases in would otherwise stand half faded in for as long as that one stays,
// since a layer out of the running runs no actions.
void LayerExt::onExit() {
    finishAppearance();
    Layer::onExit();
}

void LayerExt::finishAppearance() {
    if (_appearing.empty())
        return;
    const std::vector<engine::ActionPtr> appearing = std::exchange(_appearing, {});
    // Those still on a node of the layer; an action that ends may change the tree.
    std::vector<std::pair<IntrusivePtr<engine::Node>, engine::ActionPtr>> unfinished;
    forEachInDrawOrder([&](engine::Node& node) {
        for (const engine::ActionPtr& action : node.getRunningActions()) {
            if (!action->isDone() && std::ranges::count(appearing, action) > 0)
                unfinished.emplace_back(&node, action);
        }
    });
    for (const auto& [node, action] : unfinished) {
        action->step(action->getDuration());
        node->stopAction(action.get());
    }
}

void LayerExt::disappearance(bool forced) {
    if ((forced || isRunning()) && !runEvent("disappearance"))
        runAction(engine::removeSelf());
}

NodeExt::Callback LayerExt::get_callback_by_description(const std::string& description) {
    if (description == "close")
        return [this](engine::RefCounted*) { disappearance(false); };
    return NodeExt::get_callback_by_description(description);
}
