/*
 * Builds events by name through the object factory, takes their target from layout parameters and
 * looks it up when the event runs.
 */
#include "toolkit/events/EventBase.h"

#include "core/runtime/Split.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/mlObjectFactory.h"
#include "toolkit/nodes/NodeExt.h"

IntrusivePtr<EventBase> EventBase::create(const std::string& name) {
    return mlObjectFactory::shared().build<EventBase>(name);
}

void EventBase::setParam(const std::string& name, const std::string& value) {
    if (name == "targettags")
        split_t(_targetTags, value, ',');
    else if (name == "target")
        _targetPath = value;
    else
        layoutDiagnostics::report("unknown event parameter", name);
}

engine::Node* EventBase::getTarget(NodeExt* context) const {
    // With neither tags nor path set, the search gets an empty path, which stands for the context
    // itself.
    engine::Node* target =
        _targetTags.empty() ? context->getChildByPath(_targetPath) : context->getChildByPath(_targetTags);
    // The message quotes the path even when the tags were searched.
    if (!target)
        layoutDiagnostics::report("an event finds no target at", _targetPath);
    return target;
}
