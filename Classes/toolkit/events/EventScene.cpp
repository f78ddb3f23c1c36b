/*
 * Turns the action word into a call on the director's scene stack. Push and replace make their
 * scene through a hook shared by all such events, and any other word does nothing.
 */
#include "toolkit/events/EventScene.h"

#include "engine/app/Director.h"

void EventScene::execute(NodeExt*) {
    engine::Director& director = engine::Director::shared();
    if (_action == "pop")
        director.popScene();
    else if (_action == "push" && GetScene)
        director.pushScene(GetScene(_sceneName));
    else if (_action == "replace" && GetScene)
        director.runScene(GetScene(_sceneName));
}

void EventScene::setParam(const std::string& name, const std::string& value) {
    if (name == "action")
        _action = value;
    else if (name == "scene")
        _sceneName = value;
    else
        EventBase::setParam(name, value);
}
