/*
 * Builds the chains that lead to the title, the editor or an opponent search, and drives them.
 * Each factory fills a queue of jobs and callbacks and returns a scene that is not running yet;
 * the frame updates then advance the queue and redraw the progress, until a final callback gives
 * the director another scene. The order within a chain is its contract, since later callbacks use
 * the player and services that earlier jobs prepared. An exception during an update ends the chain
 * in onFailure(), which picks the title or the critical error.
 */
#include "app/launch/LoaderScene.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/TutorialProgress.h"
#include "app/client/realtime/RealTimeLogic.h"
#include "app/launch/GameApplication.h"
#include "app/launch/search/SearchOpponentScene.h"
#include "app/launch/startup/AccountJobs.h"
#include "app/launch/startup/DataJobs.h"
#include "app/launch/startup/ServiceJobs.h"
#include "core/device/AppHelper.h"
#include "core/runtime/AppArguments.h"
#include "core/runtime/BuildSettings.h"
#include "core/runtime/Log.h"
#include "engine/app/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Autorelease.h"
#include "engine/widgets/Text.h"
#include "model/general/DataParams.h"
#include "scenes/battle/developer/EditorScene.h"
#include "scenes/title/TitleScene.h"
#include "services/HockeyApp.h"
#include "services/analytics/Analytics.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/LayerExt.h"
#include "toolkit/resources/Localization.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/autoplay/AutoTest.h"
#include "tutorial/developer/MatchmakingMonitor.h"
#include "windows/common/Parts.h"

namespace {

void freeUnusedPictures() {
    // Frames go first, because a cached frame that holds a texture would keep that texture in use
    // and out of the second sweep.
    engine::Director::shared().frames().removeUnused();
    engine::Director::shared().textures().removeUnused();
}

void runTitleWith(std::initializer_list<const char*> tutorials) {
    const auto scene = TitleScene::create();
    ASSERT(scene);
    if (AppArguments::inst.get("-overlay") == "monitor")
        partNamed(scene.get(), "title_layer").addChild(MatchmakingMonitor::create());
    engine::Director::shared().runScene(scene);
    // The tutorials are tried in the order given, after the title scene has been handed to the
    // director. Each is checked just before its launch, so the check can take account of one
    // launched before it. An empty list starts none.
    for (const char* tutorial : tutorials) {
        if (TutorialHelper::shared().canLaunch(tutorial))
            TutorialHelper::shared().launch(tutorial);
    }
}

/// Players meet only those of the same version, and of the same area or the named friend.
SearchOpponentScene::Rooms openRooms(int area, int friendId) {
    // Version, area and friend together decide who can meet. Callers pass -1 for whichever of area
    // and friend does not apply.
    return std::make_shared<zr::RealTimeLogic>(BuildSettings::shared().roomsAppId,
                                               std::string(zr::DataParams::APP_VERSION) + "_quarvel",
                                               AppHelper::getUserId(), area, friendId);
}

void reportBalances() {
    using zr::Resource;
    // The player is used without a null check, here and in reportConsumables(), so both may run
    // only after the job that requests the user.
    const int area = USER()->get_current_availabled_area();
    for (const Resource currency :
         {Resource::gems, Resource::gold, Resource::gear_1, Resource::gear_2, Resource::gear_3})
        Analytics::currency_balance(currency.str(), USER()->system_resources->resources.at(currency), area);
}

void reportConsumables() {
    const auto count = [](const char* ability) { return USER()->system_abilities->models.at(ability)->storage_count; };
    // The counts are passed by position, so their order has to match the fields of the status.
    Analytics::profile_consumables_status({count("ability_mine"), count("ability_dynamite"), count("ability_turret"),
                                           count("ability_desant"), count("ability_airstrike"),
                                           count("ability_helicopter")});
}

} // namespace

IntrusivePtr<LoaderScene> LoaderScene::create() {
    return engine::make<LoaderScene>();
}

// The analytics' reports rely on the steps' numbers, among which there is no 9.
IntrusivePtr<LoaderScene> LoaderScene::launch() {
    const BuildSettings& settings = BuildSettings::shared();
    auto scene = create();
    scene->setName("loader_launch_scene");
    // A step is reported from the queue after the work it stands for, so the last number sent
    // shows how far a start got. If JobRegistration throws, that number is 6.
    scene->_jobs.addCallback([] {
        HockeyApp::initCrashes(BuildSettings::shared().crashReporterAppId);
        Analytics::loading_step(1);
    });
    scene->addJob(make_intrusive<JobInitializeFlurry>(settings.analyticsKey));
    scene->addStep(2);
    scene->addJob(make_intrusive<JobInitializeFirebase>());
    scene->addStep(3);
    scene->addJob(make_intrusive<JobInitializeGameAnalytics>(settings.gameAnalyticsKey, settings.gameAnalyticsSecret));
    // This job and the one before it share step 4, so a start that ends with 3 may have failed in
    // either.
    scene->addJob(make_intrusive<JobInitializeDataStorage>());
    scene->addStep(4);
    scene->addJob(make_intrusive<JobInitializeLanguage>());
    scene->addStep(5);
    // The job gets a plain reference because the scene owns it through the queue; a counted
    // pointer back to the scene would let the two keep each other alive.
    scene->addJob(make_intrusive<JobShowGdprWindow>(*scene));
    scene->addStep(6);
    scene->addJob(make_intrusive<JobRegistration>());
    scene->addStep(7);
    // From here on the chain relies on USER(): the balances and consumables reported further down
    // read it directly.
    scene->addJob(make_intrusive<JobRequestUser>());
    scene->addStep(8);
    scene->_jobs.addCallback([] {
        startAdsService();
        Analytics::loading_step(10);
    });
    scene->addJob(make_intrusive<JobInitializeFacebook>());
    scene->addStep(11);
    scene->_jobs.addCallback([] {
        reportBalances();
        Analytics::loading_step(12);
        reportConsumables();
    });
    scene->_jobs.addCallback([] {
        // The mode is read when this callback runs, not when the chain is built, so a change made
        // during loading still counts.
        if (GameApplication::getAppMode() == AppMode::normal)
            runTitleWith({TutorialProgress::kDefault, TutorialProgress::kChests});
        if (GameApplication::getAppMode() == AppMode::editor)
            engine::Director::shared().runScene(engine::make<EditorScene>());
        if (GameApplication::getAppMode() == AppMode::autotest) {
            // The automatic test gets the title without tutorials, which would otherwise compete
            // with it for control.
            runTitleWith({});
            AutoTest::run();
        }
        Analytics::loading_step(13);
        Analytics::set_user(AppHelper::getUserId());
    });
    return scene;
}

IntrusivePtr<LoaderScene> LoaderScene::title() {
    auto scene = create();
    // Tells onFailure() not to answer a failure here with the title again, which could repeat
    // without end.
    scene->_leadsToTitle = true;
    // Queued instead of called here, because the scene being left is still shown while the chain
    // is built and its pictures are still in use.
    scene->_jobs.addCallback(freeUnusedPictures);
    // A player who left the training battle is shown the way back to it.
    scene->_jobs.addCallback([] { runTitleWith({TutorialProgress::kDefault, TutorialProgress::kChests}); });
    return scene;
}

IntrusivePtr<LoaderScene> LoaderScene::searchOpponent(int area, bool waitForever, bool withBot) {
    const auto next = make_intrusive<SearchOpponentScene>();
    // The -1 means that no particular friend is sought. If the search cannot be initialised, the
    // player is taken to the title instead.
    return next->init(openRooms(area, -1), area, waitForever, withBot) ? search(next) : title();
}

IntrusivePtr<LoaderScene> LoaderScene::friendlyBattle(int opponentId, bool master) {
    const auto next = make_intrusive<SearchOpponentScene>();
    // Here the area is the part left open with -1, and the opponent's id decides the meeting.
    return next->init(openRooms(-1, opponentId), opponentId, master) ? search(next) : title();
}

IntrusivePtr<LoaderScene> LoaderScene::search(const IntrusivePtr<SearchOpponentScene>& next) {
    auto scene = create();
    partNamed(scene.get(), "loading_progress").setVisible(false);
    scene->_jobs.addCallback(freeUnusedPictures);
    // The callback captures the counted pointer by value, which keeps the search alive until the
    // director takes it.
    scene->_jobs.addCallback([next] { engine::Director::shared().runScene(next); });
    return scene;
}

bool LoaderScene::init() {
    if (!SmartScene::init())
        return false;
    scheduleUpdate();
    setName("loader_scene");
    const auto layer = xml::scenesLoader::load_layer<LayerExt>();
    // A missing layout means that the assets cannot be found, so this throws with the layout's
    // path instead of returning a bare false.
    if (!layer)
        throw Exception(std::string("the game's assets are missing: cannot load ") + xml::scenesLoader::LAYER);
    layer->setDispatchKeyBack(false);
    addChild(layer);
    addToMainStack(layer);
    return true;
}

void LoaderScene::addStep(int number) {
    _jobs.addCallback([number] { Analytics::loading_step(number); });
}

void LoaderScene::update(float dt) {
    // The drawing is inside the try as well, so an error while showing progress ends the chain
    // just as a failed job does.
    try {
        _jobs.update(dt);
        showProgress();
    } catch (const Exception& exception) {
        Log::error("Exception: %s", exception.what());
        onFailure(exception.what());
    } catch (const std::exception& exception) {
        Log::error("stack: %s%s", show_call_stack().c_str(), exception.what());
        onFailure(exception.what());
    }
}

void LoaderScene::showProgress() {
    const int done = _jobs.getCurrentProgress();
    // A total of zero counts as one, which avoids a division by zero and shows an empty chain as
    // 0%.
    const int total = std::max(_jobs.getTotalProgress(), 1);
    partNamed(this, "progress").setScaleX(static_cast<float>(done) / static_cast<float>(total));
    // Integer division rounds down: 3 of 7 jobs show as 300 / 7 = 42%, and 100% appears only when
    // all are done.
    partNamed<engine::Text>(this, "percent").setString(toStr(100 * done / total) + "%");
}

void LoaderScene::onFailure(const std::string& reason) {
    AppHelper::reportFailure(reason);
    // Stops further updates, so the rest of the queue does not run after the failed job.
    unscheduleUpdate();
    Log::sendLogsToSlack();
    // With a player loaded the title can still work, for example when JobInitializeFacebook fails
    // during launch. Without one, or when the title chain itself has failed, only the critical
    // error is left.
    if (USER() && !_leadsToTitle) {
        BaseController::shared().runTitleScene();
        return;
    }
    // A failure before JobInitializeLanguage can arrive here with no language chosen, so one is
    // set up before the error is shown.
    if (Localization::shared().getCurrentLocalization().empty())
        Localization::shared().init();
    BaseController::shared().onCriticalError("loading_failed");
}
