/*
 * Reads objects held by handles and checks the entries of lists and maps for the audit. An object
 * is built first and then filled by read_built, which tracks how deeply such calls are nested on
 * this thread.
 */
#include "model/framework/ElementForms.h"

#include "base/ScopeExit.h"

namespace zr {

namespace {

constexpr int kDeepestNesting = 64;
thread_local int nesting = 0;

} // namespace

bool read_built(pugi::xml_node element, const char* type, Object* object) {
    if (!object) {
        ReadingAudit::note(element, std::string("unknown or misplaced type '") + type + "'");
        return false;
    }
    // Objects can hold objects, so deserialize may lead back here. With 64 objects open, the next
    // is refused and read_handle drops it.
    if (nesting == kDeepestNesting)
        return false;
    ++nesting;
    // Lowers the count also when deserialize throws; otherwise this thread would lose a level for
    // good.
    const engine::ScopeExit leave([] { --nesting; });
    object->deserialize(element);
    return true;
}

std::vector<pugi::xml_node> elements_in(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

void audit_entry(pugi::xml_node entry, bool hasKey, bool valueIsAttribute) {
    if (!ReadingAudit::is_active())
        return;
    std::vector<std::string> attributes;
    std::vector<std::string> children;
    (valueIsAttribute ? attributes : children).emplace_back("value");
    if (hasKey) {
        attributes.emplace_back("key");
        const char* key = entry.attribute("key").value();
        // The search gives the first sibling with this key, so a later duplicate differs from it;
        // an entry without a key is not found at all.
        if (entry.parent().find_child_by_attribute("key", key) != entry)
            ReadingAudit::note(entry, std::string("missing or repeated key '") + key + "'");
    }
    ReadingAudit::note_strays(entry, attributes, children);
}

} // namespace zr
