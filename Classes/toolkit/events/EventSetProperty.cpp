/*
 * Collects one property name and value from the attributes and sets them on the target when the
 * event runs, by the keyword's id if it has one and by the name otherwise.
 */
#include "toolkit/events/EventSetProperty.h"

#include "toolkit/layout/Diagnostics.h"
#include "toolkit/properties/Properties.h"

void EventSetProperty::execute(NodeExt* context) {
    // A keyword goes by its id, so unlike an attribute it never reaches a property link.
    if (const int id = xmlLoader::strToPropertyType(_property); id == xmlLoader::kNoProperty)
        xmlLoader::setProperty(getTarget(context), _property, _value);
    else if (engine::Node* target = getTarget(context); target && !xmlLoader::setProperty(target, id, _value))
        layoutDiagnostics::report("an event's target takes no property", _property);
}

void EventSetProperty::setParam(const std::string& name, const std::string& value) {
    if (name == "target")
        return EventBase::setParam(name, value);
    if (name != "value" && !_property.empty())
        layoutDiagnostics::report("an event sets one property only, and so loses", _property);
    // visible="no" fills both fields, while property="visible" fills only the name and value="no"
    // only the value, so those two may come in either order.
    if (name != "value")
        _property = name == "property" ? value : name;
    if (name != "property")
        _value = value;
}
