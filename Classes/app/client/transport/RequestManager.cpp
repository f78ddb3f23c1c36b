/*
 * Keeps at most one request in flight and queues the others. `send` stamps a request and passes it
 * to `sendToServer`; the answer comes back to `onAnswer`, which parses it, applies it through a
 * `ResponseManager`, and lets `resetRequest` send the next. `_current` marks the request in flight
 * and must be empty before another can go out. A subclass can replace `sendToServer`, but then has
 * to end with `resetRequest` itself.
 */
#include "app/client/transport/RequestManager.h"

#include "app/client/BaseController.h"
#include "app/client/Model.h"
#include "app/client/Screens.h"
#include "app/client/transport/HttpConnection.h"
#include "app/client/transport/ResponseManager.h"
#include "core/device/AppHelper.h"
#include "core/runtime/Log.h"
#include "engine/app/Director.h"
#include "model/general/DataParams.h"
#include "toolkit/layout/LayoutPaths.h"

namespace {

constexpr const char* kSpinnerName = "spinner_request";
constexpr int kSpinnerZ = 9999;

} // namespace

RequestManager::RequestManager(BaseController& controller) : _controller(controller) {
    _subscriptions.add(HttpConnection::shared().observerLostConnection, this, &RequestManager::onLostConnection);
}

RequestManager::~RequestManager() {
    // The stored callback captures `this`, so it must not outlive the manager.
    HttpConnection::shared().resetResponseCallback();
}

void RequestManager::send(IntrusivePtr<zr::Request> request, Spinner spinner) {
    request->user_id = AppHelper::getUserId();
    request->auth_key = AppHelper::getAuthKey();
    request->version = zr::DataParams::APP_VERSION;
    if (_current) {
        _queue.push_back({std::move(request), spinner});
        return;
    }
    if (spinner == Spinner::yes)
        showSpinner();
    // Set before sending, because `RequestManagerOffline` answers inside `sendToServer` and clears
    // it there. Set afterwards, it would hold a finished request and block the queue.
    _current = request;
    sendToServer(request);
}

void RequestManager::sendToServer(const IntrusivePtr<zr::Request>& request) {
    HttpConnection::shared().request(request->getSerializedString(),
                                     [this](const std::string& text) { onAnswer(text); });
}

void RequestManager::onAnswer(const std::string& text) {
    // A failed answer still goes on to the steps below, so one bad text does not hold up the
    // queue.
    if (!readAndApply(text))
        _controller.onCriticalError("server_error");
    hideSpinner();
    resetRequest();
}

bool RequestManager::readAndApply(const std::string& text) {
    // Some names, such as a reward's, are looked up only when a screen shows them.
    try {
        const auto answer = createCommand(text);
        if (!answer)
            return false;
        // Observers get the raw answer before it is applied, and so still see the model's old
        // state.
        _controller.getModel().observerResponse.notify(answer.get());
        apply(*answer);
        return true;
    } catch (const std::out_of_range& unknownRecord) {
        Log::error("Unreadable answer: %s", unknownRecord.what());
        return false;
    }
}

void RequestManager::apply(zr::CommandBase& answer) {
    Model& model = _controller.getModel();
    // An answer without a time leaves the clock as it is. The clock is set before the visit, since
    // visitors read it, for instance to stamp received profiles.
    if (answer.current_time > 0)
        model.set_time(answer.current_time);
    ResponseManager visitor(model,
                            runsRulesLocally() ? ResponseManager::Origin::localRules : ResponseManager::Origin::server);
    answer.accept(&visitor);
}

void RequestManager::resetRequest() {
    _current.reset();
    if (_queue.empty())
        return;
    // Taken off the queue before sending, because an offline `send` can come back into this
    // method. Going through `send` stamps the request again, so one queued before a registration
    // leaves with the new credentials.
    Waiting next = std::move(_queue.front());
    _queue.pop_front();
    send(std::move(next.request), next.spinner);
}

void RequestManager::onLostConnection() {
    hideSpinner();
    _current.reset();
}

void RequestManager::showSpinner() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (const auto spinner = xml::std::load_spinner_request(); spinner && scene)
        scene->addChild(spinner, kSpinnerZ, kSpinnerName);
}

// Finds the spinner by name, so it may be called for a request that showed none.
void RequestManager::hideSpinner() {
    if (engine::Node* spinner = findOnRunningScene(kSpinnerName))
        spinner->removeFromParent();
}
