#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/LayerExt.h"

/// A window's spinner, which holds the screen during a wait. It goes at any error of the server, and with its owner.
class ModalSpinner {
public:
    ModalSpinner();
    ModalSpinner(const ModalSpinner&) = delete;
    ModalSpinner& operator=(const ModalSpinner&) = delete;
    ~ModalSpinner() { hide(); }

    /// Does nothing while it is shown.
    void show(NodeExt& window);
    /// The same, until `isWaiting` no longer holds.
    void showWhile(NodeExt& window, std::function<bool()> isWaiting);
    /// Frees the screen after half a minute, should the wait never end.
    void limitWait();
    void hide();

private:
    IntrusivePtr<LayerExt> _layer;
    Subscriptions _subscriptions;
};
