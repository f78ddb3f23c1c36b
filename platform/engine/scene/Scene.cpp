/*
 * Gives a scene the director's design size when it is initialised.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::shared().getDesignSize());
    return true;
}

} // namespace engine
