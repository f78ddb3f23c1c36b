/*
 * Carries out action events: the action is looked up by name in the context, the target is found
 * separately, and the state decides between running and stopping.
 */
#include "toolkit/events/ActionEvents.h"

#include "base/Log.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/nodes/NodeExt.h"

void EventAction::execute(NodeExt* context) {
    const engine::ActionPtr action = context->getAction(_actionName);
    engine::Node* target = getTarget(context);
    const char* contextName = context->as_node_pointer() ? context->as_node_pointer()->getName().c_str() : "";
    if (!target)
        engine::log("EventAction::execute: cannot find target. context: [%s], path: [%s]", contextName,
                    getPathToTarget().c_str());
    if (!action) {
        engine::log("EventAction::execute: cannot find action. context: [%s], action name: [%s]", contextName,
                    _actionName.c_str());
        layoutDiagnostics::report("an event finds no action", _actionName);
    }
    // Checked after both messages, so an event that lacks target and action logs both.
    if (!target || !action)
        return;

    if (_state == "run") {
        // A copy runs, so the context's named action stays unused as a template and can be run
        // again or on other targets.
        const engine::ActionPtr copy = action->clone();
        // The tag is the link between run and stop: "stop" has no pointer to the copy and finds it
        // by this number.
        copy->setTag(action->getTag());
        target->runAction(copy);
    } else if (_state == "stop") {
        target->stopActionByTag(action->getTag());
    }
}

void EventAction::setParam(const std::string& name, const std::string& value) {
    if (name == "action")
        _actionName = value;
    else if (name == "state")
        _state = value;
    else
        EventBase::setParam(name, value);
}

// Needs no action name, and a missing target is passed over without a message.
void EventStopAllAction::execute(NodeExt* context) {
    if (engine::Node* target = getTarget(context))
        target->stopAllActions();
}
