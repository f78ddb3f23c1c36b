/*
 * Holds the client's model together with the two managers that work on it, and turns the callback
 * words of layouts into actions. Creation makes the model first, because clear() hands it to the
 * update manager; the request manager gets the controller itself. Wanted profile ids gather in a
 * set in the model, and a tick each second drains that set in batches. A callback word is looked
 * up in a fixed table first and then tried as a shop item.
 */
#include "app/client/BaseController.h"

#include "app/client/Model.h"
#include "app/client/Screens.h"
#include "app/client/TutorialProgress.h"
#include "app/client/UpdateManager.h"
#include "app/client/transport/HttpConnection.h"
#include "app/client/transport/MakeRequest.h"
#include "app/client/transport/RequestManagerOffline.h"
#include "core/device/AppHelper.h"
#include "core/runtime/BuildSettings.h"
#include "engine/app/Director.h"
#include "model/player/AccountMessages.h"
#include "services/ServiceLocator.h"
#include "services/ads/IAdsService.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/SmartScene.h"

constexpr std::size_t kProfilesInBatch = 25;

BaseController::Hooks& BaseController::hooks() {
    static Hooks hooks;
    return hooks;
}

BaseController::BaseController() = default;

BaseController::~BaseController() {
    // The scheduled tick captures this object, so it has to be gone before the members are.
    engine::Director::shared().scheduler().unscheduleAll(this);
}

void BaseController::onCreate() {
    _model = std::make_shared<Model>();
    clear();
    xmlLoader::bookDirectory(this);
    _subscriptions.add(HttpConnection::shared().observerLostConnection, this, &BaseController::onLostConnection);
}

// The model object survives, with its player, its profiles and the ids still waiting. Its clock
// does not: the new update manager sets it to the device's time until the next synchronisation.
void BaseController::clear() {
    _updates = std::make_unique<UpdateManager>(_model);
    _requests = BuildSettings::shared().offline ? std::make_unique<RequestManagerOffline>(*this)
                                                : std::make_unique<RequestManager>(*this);
    _ignoreWebServerDisconnect = false;
    engine::Director::shared().scheduler().schedule(this, "BaseController", engine::Timing::every(1),
                                                    [this](float dt) { update(dt); });
}

std::string BaseController::getCurrentSceneOrWindowName() const {
    SmartScene* scene = runningSmartScene();
    if (!scene)
        return "none";
    // With the layer "spinner_big" on top of "battle_scene" the result is
    // "battle_scene:spinner_big"; with no layer it is the scene's name alone.
    const auto top = scene->getTopLayer();
    return top ? scene->getName() + ":" + top->getName() : scene->getName();
}

void BaseController::requestProfile(int id) {
    _model->pendingProfileIds.insert(id);
}

void BaseController::update(float /*dt*/) {
    std::set<int>& pending = _model->pendingProfileIds;
    // Ids wait while an earlier batch is under way, so profile requests from here never overlap.
    // Being a set, it also merges repeated wishes for the same player.
    if (pending.empty() || _requests->hasRequest<zr::RequestUserProfiles>())
        return;
    const auto request = make_request<zr::RequestUserProfiles>();
    while (!pending.empty() && request->ids.size() < kProfilesInBatch) {
        // The id leaves the set whether or not it is sent. One whose profile is still fresh takes
        // no place in the batch, so 60 ids that the model lacks go out as 25, 25 and 10.
        const int id = pending.extract(pending.begin()).value();
        if (!_model->getProfile(id))
            request->ids.push_back(id);
    }
    _requests->send(request, Spinner::no);
}

NodeExt::Callback BaseController::get_callback_by_description(const std::string& text) {
    using Command = std::function<void(BaseController&)>;
    static const std::map<std::string, Command> commands{
        {"open_shop", [](BaseController& self) { self.openWindowShop("main_menu", kShopMain); }},
        {"open_shop:gems", [](BaseController& self) { self.openWindowShop("widget_bank", kShopGems); }},
        {"open_shop:gold", [](BaseController& self) { self.openWindowShop("widget_bank", kShopGold); }},
        {"open_friends", &BaseController::openWindowFriends},
        {"push_title", &BaseController::runTitleScene},
        {"heroroom", &BaseController::openWindowHeroRoom},
        {"items", &BaseController::openWindowAbilities},
        {"achievements", &BaseController::openWindowAchievements},
        {"technologies", &BaseController::openWindowTechnologies},
        {"settings", &BaseController::openWindowSettings},
        {"exit_app", [](BaseController&) { AppHelper::exit(); }},
        {"restart_app", [](BaseController&) { AppHelper::restart(); }},
        {"skip_tutorial", &BaseController::skipTutorial},
        {"show_dialog_change_player_name", &BaseController::showDialogChangePlayerName},
    };
    // The callback keeps a reference into the table, which is valid because the table is static
    // and constant. The controller is captured by pointer, so it must outlive the callback.
    if (const auto found = commands.find(text); found != commands.end())
        return [this, &command = found->second](engine::RefCounted*) { command(*this); };

    constexpr std::string_view kShopItem = "open_shop:";
    // Exact words were handled above, so "open_shop:gold" opens its tab, while another ending,
    // such as "open_shop:abc", scrolls to the item "abc".
    if (text.starts_with(kShopItem))
        return [this, item = text.substr(kShopItem.size())](engine::RefCounted*) {
            openWindowShopWithScrollToItem({}, item);
        };
    return nullptr;
}

void BaseController::skipTutorial() {
    TutorialProgress::markComplete(TutorialProgress::kDefault);
    TutorialProgress::markComplete(TutorialProgress::kChests);
    // The hook must have been filled by now, since calling an empty std::function throws. Both
    // tutorials are already marked when the title scene starts.
    hooks().clearTutorial();
    runTitleScene();
}

void BaseController::playSkippableAdsVideo(const std::string& /*placement*/) {
    // The counter moves on before the purchase is looked at. Calls 1, 3 and 5 may show a video,
    // while 2 and 4 do not.
    if (_skippableVideoCalls++ % 2 == 0 && !USER()->no_ads_purchased)
        ServiceLocator::shared().getAdsService()->showSkippableVideo();
}
