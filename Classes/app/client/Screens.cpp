/*
 * Looks the running scene up afresh on each call and keeps no pointer to it. Without a suitable
 * scene the lookups give null and a window to be pushed is dropped.
 */
#include "app/client/Screens.h"

#include "engine/app/Director.h"
#include "toolkit/nodes/SmartScene.h"

SmartScene* runningSmartScene() {
    return dynamic_cast<SmartScene*>(engine::Director::shared().getRunningScene());
}

engine::Node* findOnRunningScene(std::string_view name) {
    const engine::Scene* scene = engine::Director::shared().getRunningScene();
    return scene ? scene->getChildByName(name) : nullptr;
}

void pushWindow(const IntrusivePtr<engine::Node>& window) {
    if (SmartScene* scene = runningSmartScene())
        scene->pushLayer(dynamic_pointer_cast<engine::Layer>(window), true, false, false);
}
