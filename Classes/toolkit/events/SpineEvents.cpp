/*
 * Drives a skeleton from a layout: one event sets mix times and speed and then starts and queues
 * clips, the other restores the setup pose. A target that is no SpineNode is ignored.
 */
#include "toolkit/events/SpineEvents.h"

#include "core/runtime/NameTable.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/widgets/SpineNode.h"

void EventSpineAnimate::execute(NodeExt* context) {
    auto* node = dynamic_cast<SpineNode*>(getTarget(context));
    if (!node)
        return;
    // The mixes come first, because they start from the clip that is current before the new one
    // replaces it.
    setMixes(*node);
    node->setTimeScale(_timeScale);

    // Until the skeleton is there, clips wait as properties, which always loop.
    const bool ready = node->getInitialized();
    if (!_play.empty())
        node->setProperty(ready && !_loop ? "spinePlayOnce" : "spinePlay", _play);
    if (!_next.empty() && ready)
        node->queueClip(_next, _loop, _nextDelay);
    else if (!_next.empty())
        node->setProperty("spinePlayNext", _next);
}

void EventSpineAnimate::setMixes(SpineNode& node) const {
    const std::string current = node.getCurrentAnimationName(SpineNode::defaultTrackNumber);
    if (_mixTime >= 0)
        node.setMix(current, _play, _mixTime);
    // With "idle" running, "run" to play and "idle" next, the first mix is idle to run and this
    // one run to idle. With nothing to play, the queued clip follows the current one.
    if (_nextMixTime >= 0)
        node.setMix(_play.empty() ? current : _play, _next, _nextMixTime);
}

void EventSpineAnimate::setParam(const std::string& name, const std::string& value) {
    const Named<float*> numbers[] = {
        {"nextDelay", &_nextDelay}, {"mixTime", &_mixTime}, {"nextMixTime", &_nextMixTime}, {"timeScale", &_timeScale}};
    const std::string expanded = xmlLoader::macros::parse(value);
    // The table holds pointers to the fields, hence the double dereference.
    if (const auto number = valueNamed(numbers, name))
        **number = strToFloat(expanded);
    else if (name == "play")
        _play = expanded;
    else if (name == "next")
        _next = expanded;
    else if (name == "loop")
        _loop = strToBool(expanded);
    else
        EventBase::setParam(name, value);
}

void EventSpineReset::execute(NodeExt* context) {
    if (auto* node = dynamic_cast<SpineNode*>(getTarget(context)))
        node->forceSetupPose();
}
