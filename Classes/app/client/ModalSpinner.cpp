/*
 * Keeps one spinner layer for its owner, pushed onto the scene of the window that waits. A wait
 * ends through hide(), which may be called by the owner, by the model's error observer or by the
 * check that showWhile() puts on the layer.
 */
#include "app/client/ModalSpinner.h"

#include "app/client/Model.h"
#include "engine/app/Scheduler.h"
#include "toolkit/layout/LayoutPaths.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/SmartScene.h"

ModalSpinner::ModalSpinner() {
    _subscriptions.add(MODEL().observerError, this, &ModalSpinner::hide);
}

void ModalSpinner::show(NodeExt& window) {
    SmartScene* scene = window.getSmartScene();
    // A layer that has lost its parent no longer counts as shown, and a new one takes its place.
    if ((_layer && _layer->getParent()) || !scene)
        return;
    _layer = xmlLoader::load_node<LayerExt>(xml::std::SPINNER_BIG);
    _layer->setName("spinner_big");
    scene->pushLayer(_layer, true);
}

void ModalSpinner::showWhile(NodeExt& window, std::function<bool()> isWaiting) {
    if (!isWaiting())
        return hide();
    show(window);
    // Still null when the window is on no smart scene.
    if (!_layer)
        return;
    // On the spinner, since the window under it does not run.
    _layer->schedule("wait", {}, [this, isWaiting = std::move(isWaiting)](float) {
        if (!isWaiting())
            hide();
    });
}

void ModalSpinner::limitWait() {
    if (_layer)
        _layer->runEvent("30");
}

void ModalSpinner::hide() {
    // The member is emptied first, and the local pointer keeps the layer alive while it is
    // removed, even when the call comes from the layer's own schedule.
    if (const IntrusivePtr<LayerExt> layer = std::exchange(_layer, nullptr))
        layer->removeFromParent();
}
