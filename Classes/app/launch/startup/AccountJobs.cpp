#include "app/launch/startup/AccountJobs.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Exception.h"
#include "model/player/AccountMessages.h"
#include "services/ServiceLocator.h"
#include "services/notifications/IRemoteNotificationService.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/consent/GdprWindow.h"

// Offline the answer comes before `send` returns, so each job subscribes first.

namespace {

void sendRegistration() {
    BaseController::shared().getRequestManager().send(make_intrusive<zr::RequestRegistration>(), Spinner::no);
}

void giveUp() {
    BaseController::shared().onCriticalError("Cannot initialize player");
}

} // namespace

void JobShowGdprWindow::execute() {
    if (GdprWindow::hasConsent()) {
        complete();
        return;
    }
    const auto window = xml::windows::load_gdpr<GdprWindow>();
    ASSERT(window);
    _subscriptions.add(window->observerAnswer, this,
                       [this](bool accepted) { accepted ? complete() : AppHelper::exit(); });
    _scene.pushLayer(window, true);
}

void JobRegistration::execute() {
    if (AppHelper::getUserId() != 0) {
        complete();
        return;
    }
    _subscriptions.add(MODEL().observerRegistration, this, [this] { complete(); });
    _subscriptions.add(MODEL().observerRefusal, this, giveUp);
    sendRegistration();
}

void JobRequestUser::execute() {
    _subscriptions.add(MODEL().observerUser, this, &JobRequestUser::onUser);
    _subscriptions.add(MODEL().observerRegistration, this, &JobRequestUser::requestUser);
    _subscriptions.add(MODEL().observerRefusal, this, &JobRequestUser::registerAnew);
    requestUser();
}

void JobRequestUser::requestUser() {
    const auto request = make_intrusive<zr::RequestUser>();
    request->firebase_token = ServiceLocator::shared().getRemoteNotificationService()->getToken();
    BaseController::shared().getRequestManager().send(request, Spinner::no);
}

void JobRequestUser::onUser() {
    if (USER() && USER()->initialized)
        complete();
    else
        registerAnew();
}

void JobRequestUser::registerAnew() {
    if (std::exchange(_registrationTried, true))
        giveUp();
    else
        sendRegistration();
}
