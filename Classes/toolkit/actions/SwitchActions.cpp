/*
 * Switches the target through the same `kEnabled` property, set to the text "yes" or "no".
 */
#include "toolkit/actions/SwitchActions.h"

#include "toolkit/properties/Properties.h"

engine::ActionPtr ActionEnable::reverse() const {
    return ActionDisable::create();
}

void ActionEnable::update(float) {
    xmlLoader::setProperty(getTarget(), xmlLoader::kEnabled, "yes");
}

void ActionDisable::update(float) {
    xmlLoader::setProperty(getTarget(), xmlLoader::kEnabled, "no");
}
