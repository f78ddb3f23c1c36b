/*
 * Builds one key listener that looks a released key up in the speed table and then tests for the
 * two finish keys. The permission is read anew at each release. Speed goes to the shared scheduler
 * and the result to a server request.
 */
#include "scenes/battle/DeveloperKeys.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "engine/app/Director.h"
#include "model/player/ModelUser.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/controllers/BattleController.h"

namespace {

using engine::KeyCode;

// The digit is not always the factor: 3 gives ten times the normal speed and 9 a fifth.
constexpr std::pair<KeyCode, float> kSpeedKeys[] = {
    {KeyCode::Digit0, 0}, {KeyCode::Digit1, 1}, {KeyCode::Digit2, 2}, {KeyCode::Digit3, 10}, {KeyCode::Digit9, 0.2f},
};

void reportFinish(const BattleScene& scene, Side defeated) {
    const int area = scene.getController()->getModel()._areaConfiguration->index;
    BaseController::shared().requestFinishBattle(area, defeated, 0, "", "", "", 0, false, BaseController::kNoScenario,
                                                 scene.isFriendly());
}

} // namespace

IntrusivePtr<engine::KeyboardListener> makeDeveloperKeys(BattleScene& scene) {
    auto listener = make_intrusive<engine::KeyboardListener>();
    // The listener keeps a plain reference to the scene, so it must not fire after the scene is
    // gone.
    listener->onReleased = [&scene](KeyCode key, engine::Event&) {
        if (!USER()->allow_cheats)
            return;
        for (const auto& [speedKey, speed] : kSpeedKeys) {
            if (key == speedKey)
                engine::Director::shared().scheduler().setTimeScale(speed);
        }
        if (key == KeyCode::F3 || key == KeyCode::F4)
            reportFinish(scene, key == KeyCode::F3 ? Side::opponent : Side::player);
    };
    return listener;
}
