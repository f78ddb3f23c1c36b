/*
 * Gives a layer the director's design size when it is initialised.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::shared().getDesignSize());
    return true;
}

} // namespace engine
