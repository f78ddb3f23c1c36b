#include "toolkit/nodes/LayerExt.h"

#include "engine/actions/Tweens.h"
#include "engine/input/Listeners.h"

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
    if (std::exchange(_appearancePending, false))
        appearance();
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
