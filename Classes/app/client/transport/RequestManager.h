#pragma once

#include "core/runtime/Subscriptions.h"
#include "model/protocol/Request.h"

#include <algorithm>
#include <list>

class BaseController;

/// Whether the screen waits for the answer behind a spinner.
enum class Spinner { no, yes };

/// Sends requests to the game server one at a time, in order, and has their answers applied.
class RequestManager {
public:
    explicit RequestManager(BaseController& controller);
    /// An answer that is still on its way is dropped.
    virtual ~RequestManager();

    /// Stamps the request with the credentials and the version; it waits in the queue while another is in flight.
    void send(IntrusivePtr<zr::Request> request, Spinner spinner);

    /// The one in flight.
    zr::Request* getRequest() const { return _current.get(); }
    bool hasRequest() const { return _current || !_queue.empty(); }
    template <class T>
    bool hasRequest(bool countCurrent = true) const {
        const auto isT = [](const IntrusivePtr<zr::Request>& request) {
            return dynamic_cast<T*>(request.get()) != nullptr;
        };
        return (countCurrent && isT(_current)) || std::ranges::any_of(_queue, isT, &Waiting::request);
    }

    /// Whether the rules act on the client's own player, who then needs no change ahead of an answer.
    virtual bool runsRulesLocally() const { return false; }

protected:
    virtual void sendToServer(const IntrusivePtr<zr::Request>& request);
    void onAnswer(const std::string& text);
    /// Sets the clock from the answer and applies its changes.
    void apply(zr::CommandBase& answer);
    void hideSpinner();
    /// Ends the current request and sends the next.
    void resetRequest();

private:
    struct Waiting {
        IntrusivePtr<zr::Request> request;
        Spinner spinner;
    };

    void showSpinner();
    /// False for a text that is no answer, or that names a record which the game data lacks.
    bool readAndApply(const std::string& text);
    /// The queue waits for the next answer.
    void onLostConnection();

    BaseController& _controller;
    std::list<Waiting> _queue;
    IntrusivePtr<zr::Request> _current;
    Subscriptions _subscriptions;
};
