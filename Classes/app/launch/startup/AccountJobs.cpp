#include "app/launch/startup/AccountJobs.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/transport/RequestManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Exception.h"
#include "model/player/AccountMessages.h"
#include "model/protocol/Response.h"
#include "services/ServiceLocator.h"
#include "services/notifications/IRemoteNotificationService.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/nodes/SmartScene.h"
#include "windows/consent/GdprWindow.h"

#include <algorithm>
#include <utility>

// Offline the answer comes before `send` returns, so each job subscribes first.

namespace {

void sendRegistration() {
    BaseController::shared().getRequestManager().send(make_intrusive<zr::RequestRegistration>(), Spinner::no);
}

void giveUp() {
    BaseController::shared().onCriticalError("Cannot initialize player");
}

// Whether an answer settles a request for the player: it brings the player, a refusal, a new account or the demand
// for a newer client. Anything else would leave start-up waiting.
bool answersForThePlayer(const zr::CommandBase& answer) {
    if (const auto* sequence = dynamic_cast<const zr::CommandSequence*>(&answer))
        return std::ranges::any_of(sequence->commands,
                                   [](const auto& message) { return message && answersForThePlayer(*message); });
    return dynamic_cast<const zr::ResponseUser*>(&answer) || dynamic_cast<const zr::ResponseError*>(&answer) ||
           dynamic_cast<const zr::ResponseRegistration*>(&answer) ||
           dynamic_cast<const zr::ResponseUpdateVersion*>(&answer);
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
    // The first request of start-up, so the first answer is its own.
    _subscriptions.add(MODEL().observerResponse, this, [this](zr::CommandBase* answer) {
        if (!std::exchange(_answered, true) && !answersForThePlayer(*answer))
            giveUp();
    });
    sendRegistration();
}

void JobRequestUser::execute() {
    _subscriptions.add(MODEL().observerUser, this, &JobRequestUser::onUser);
    _subscriptions.add(MODEL().observerRegistration, this, &JobRequestUser::requestUser);
    _subscriptions.add(MODEL().observerRefusal, this, &JobRequestUser::registerAnew);
    _subscriptions.add(MODEL().observerResponse, this, &JobRequestUser::onAnswer);
    requestUser();
}

void JobRequestUser::onAnswer(zr::CommandBase* answer) {
    // Nothing else is sent during start-up, so the first answer after a request of this job is its answer.
    if (!std::exchange(_awaitingAnswer, false) || answersForThePlayer(*answer))
        return;
    registerAnew();
}

void JobRequestUser::requestUser() {
    _awaitingAnswer = true;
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
    if (std::exchange(_registrationTried, true)) {
        giveUp();
    } else {
        _awaitingAnswer = true;
        sendRegistration();
    }
}
