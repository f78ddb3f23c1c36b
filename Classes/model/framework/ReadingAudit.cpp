/*
 * Collects findings about XML while it is being read. The newest audit on a thread is the active
 * one and receives what the static functions note, so reading code needs no audit passed to it.
 * Without an active audit, notes are dropped.
 */
#include "model/framework/ReadingAudit.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace zr {

namespace {

thread_local ReadingAudit* activeAudit = nullptr;

bool holds(const std::vector<std::string>& names, const char* name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

ReadingAudit::ReadingAudit() : _outer(std::exchange(activeAudit, this)) {}

ReadingAudit::~ReadingAudit() {
    // Audits must end in the reverse order of their creation, or this would bring back the wrong
    // one.
    activeAudit = _outer;
}

bool ReadingAudit::is_active() {
    return activeAudit != nullptr;
}

void ReadingAudit::note(const pugi::xml_node& element, const std::string& problem) {
    if (activeAudit)
        activeAudit->_findings.push_back({element.offset_debug(), problem});
}

void ReadingAudit::note_strays(const pugi::xml_node& element, const std::vector<std::string>& attributes,
                               const std::vector<std::string>& children) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        // A lookup by name gives the first match, so of three equal attributes the second and
        // third are noted as repeated.
        if (!holds(attributes, attribute.name()))
            note(element, "unknown attribute '" + name + "'");
        else if (attribute != element.attribute(attribute.name()))
            note(element, "repeated attribute '" + name + "'");
    }
    // A stray child is noted at its own position, a stray attribute at that of its element.
    for (const pugi::xml_node child : element.children()) {
        const std::string name = child.name();
        if (!holds(children, child.name()))
            note(child, "unknown element '" + name + "'");
        else if (child != element.child(child.name()))
            note(child, "repeated element '" + name + "'");
    }
}

} // namespace zr
