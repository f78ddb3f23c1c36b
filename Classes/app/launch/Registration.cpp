#include "app/launch/Registration.h"

#include "app/client/BaseController.h"
#include "app/client/TutorialProgress.h"
#include "app/launch/GameApplication.h"
#include "app/launch/LoaderScene.h"
#include "core/device/AppHelper.h"
#include "core/device/DeviceHooks.h"
#include "engine/app/Director.h"
#include "model/conditions/ConditionKinds.h"
#include "scenes/battle/Registration.h"
#include "scenes/battle/developer/CheatWidget.h"
#include "scenes/title/Registration.h"
#include "services/PhoneHooks.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/widgets/Button.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/autoplay/AutoTest.h"
#include "tutorial/developer/MakeupHelper.h"
#include "windows/Registration.h"

namespace {

void run(const IntrusivePtr<LoaderScene>& scene) {
    engine::Director::shared().runScene(scene);
}

} // namespace

void registration() {
    registerBattleNodes();
    registerWindowNodes();
    registerTitleNodes();
    mlObjectFactory::shared().book<TipsButton>("tips_button");
    mlObjectFactory::shared().book<engine::Node>("matchmaking_monitor");
}

void connectFloors() {
    connectDevice();
    connectPhone();
    SmartScene::reportVisit = Analytics::screen_visited;
    zr::ConditionTutorialComplete::set_answerer(TutorialProgress::isComplete);

    AppHelper::hooks().restart = [] {
        TutorialHelper::shared().clear();
        BaseController::shared().clear();
        run(LoaderScene::launch());
    };

    BaseController::Hooks& controller = BaseController::hooks();
    controller.runTitle = [] { run(LoaderScene::title()); };
    controller.runSearch = [](int area, bool waitForever, bool withBot) {
        run(LoaderScene::searchOpponent(area, waitForever, withBot));
    };
    controller.runFriendlyBattle = [](int friendId, bool master) {
        run(LoaderScene::friendlyBattle(friendId, master));
    };
    controller.clearTutorial = [] { TutorialHelper::shared().clear(); };

    AutoTest::enterNormalMode = [] { GameApplication::changeAppMode(AppMode::normal); };
    CheatWidget::runAutoTest = [](const std::string& scenario) { AutoTest::run(scenario); };
    MakeupHelper::relaunch = GameApplication::launch;
}
