/*
 * Gives a node its layout-fed tables of events, actions, parameters and property links, and acts
 * on them. Loading turns a path into an element, has xmlLoader read it into the node, and then
 * runs the after-load walk over the descendants. The loaders fill the tables by name, and
 * runEvent, getAction and setProperty look the names up there later.
 */
#include "toolkit/nodes/NodeExt.h"

#include "base/ScopeExit.h"
#include "engine/app/Director.h"
#include "toolkit/events/EventBase.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/nodes/NodeLookup.h"
#include "toolkit/nodes/SmartScene.h"

NodeExt::NodeExt() = default;
NodeExt::~NodeExt() = default;

NodeExt::Callback NodeExt::get_callback_by_description(const std::string& description) {
    // Only the first colon splits, so an address keeps its own. Without a colon npos + 1 wraps to
    // 0 and the argument is the whole description, which then matches neither prefix.
    const std::string argument = description.substr(description.find(':') + 1);
    // The callback keeps a bare pointer to this object, so it must not run after the object is
    // gone.
    if (description.starts_with("runevent:"))
        return [this, argument](engine::RefCounted*) { runEvent(argument); };
    if (description.starts_with("openurl:"))
        return [argument](engine::RefCounted*) { engine::Director::shared().view()->openUrl(argument); };
    return {};
}

void NodeExt::load(const std::string& folder, const std::string& file) {
    // Both "ui" and "ui/" with "a.xml" give "ui/a.xml"; an empty folder adds no slash.
    load(folder.empty() || folder.ends_with('/') ? folder + file : folder + "/" + file);
}

void NodeExt::load(const std::string& path) {
    const xmlLoader::OpenLayout layout(path);
    load(layout.root());
}

void NodeExt::load(pugi::xml_node element) {
    {
        // The block ends the booking before onLoaded runs, so overrides of onLoaded work without
        // it.
        const xmlLoader::BookedDirectory booked(this);
        xmlLoader::load(as_node_pointer(), element);
    }
    onLoaded();
}

void NodeExt::onLoaded() {
    callOnLoaded(as_node_pointer());
}

bool NodeExt::setProperty(const std::string& keyword, const std::string& value) {
    // A link may lead back to itself, so it is out of the table while it is followed.
    auto link = _links.extract(keyword);
    if (!link)
        return false;
    const engine::ScopeExit restore([&] { _links.insert(std::move(link)); });
    if (engine::Node* target = getChildByPath(link.mapped().target))
        xmlLoader::setProperty(target, link.mapped().property, value);
    else
        layoutDiagnostics::report("a property link finds no node at", link.mapped().target);
    return false;
}

bool NodeExt::loadXmlEntity(const std::string& name, pugi::xml_node element) {
    if (name == "paramcollection")
        loadParams(element);
    else if (name == "propertylinks")
        loadPropertyLinks(element);
    else
        layoutDiagnostics::report("unknown element", name);
    return false;
}

bool NodeExt::runEvent(const std::string& name) {
    const auto list = _events.find(name);
    if (list == _events.end())
        return false;
    // An event may remove the node, or load more events into it. A node that is being destroyed cannot be held.
    engine::Node* node = as_node_pointer();
    // For a node whose count is already zero, taking and dropping a reference would bring the
    // count to zero a second time.
    const IntrusivePtr<engine::Node> held = node && node->getReferenceCount() > 0 ? node : nullptr;
    // The loop runs over a copy, so an event that adds to this list does not upset it, and what it
    // adds waits for the next run.
    for (const auto& event : EventsList(list->second))
        event->execute(this);
    return true;
}

engine::ActionPtr NodeExt::getAction(const std::string& name) const {
    const auto action = _namedActions.find(name);
    return action != _namedActions.end() ? action->second : nullptr;
}

std::vector<std::string> NodeExt::getEventNames() const {
    std::vector<std::string> names;
    for (const auto& [name, list] : _events)
        names.push_back(name);
    return names;
}

engine::Node* NodeExt::getChildByPath(std::string_view path) {
    return getNodeByPath(as_node_pointer(), path);
}

engine::Node* NodeExt::getChildByPath(const std::vector<int>& tags) {
    return getNodeByTagsPath(as_node_pointer(), tags);
}

SmartScene* NodeExt::getSmartScene() {
    engine::Node* node = as_node_pointer();
    return node ? dynamic_cast<SmartScene*>(node->getScene()) : nullptr;
}

void NodeExt::loadActions(pugi::xml_node element) {
    // Every stored action has a tag of its own, by which its running copies are stopped. Code uses small tags.
    constexpr int kFirstTag = 1 << 20;
    constexpr int kTagCount = 1 << 30;
    static int issued = 0;
    for (const pugi::xml_node entry : element.children()) {
        const engine::ActionPtr action = xmlLoader::load_action(entry);
        // The counter is shared by all nodes and wraps at 2^30, so the highest tag is 2^20 + 2^30
        // - 1, which still fits an int. The first entry gets 1048577; an entry that builds no
        // action uses up a number too.
        issued = (issued + 1) % kTagCount;
        if (action)
            action->setTag(kFirstTag + issued);
        // A failed entry is stored as null and replaces an earlier action of the same name, so
        // getAction answers for it as for an unknown name.
        _namedActions[entry.attribute("name").value()] = action;
    }
}

void NodeExt::loadEvents(pugi::xml_node element) {
    for (const pugi::xml_node list : element.children()) {
        for (const pugi::xml_node entry : list.children()) {
            // Events append to a list of the same name from an earlier load, whereas actions and
            // links replace. A list whose entries all fail is not created, so runEvent answers
            // false for it.
            if (auto event = xmlLoader::load_event(entry))
                _events[list.attribute("name").value()].push_back(std::move(event));
        }
    }
}

void NodeExt::loadParams(pugi::xml_node element) {
    // The element's text counts only when there is no value attribute. Macros are parsed here,
    // once, and not when the parameter is read.
    for (const pugi::xml_node entry : element.children())
        _parameters[entry.name()] = xmlLoader::macros::parse(entry.attribute("value").as_string(entry.child_value()));
}

void NodeExt::loadPropertyLinks(pugi::xml_node element) {
    for (const pugi::xml_node link : element.children())
        _links[link.attribute("name").value()] = {link.attribute("target").value(), link.attribute("property").value()};
}

// The node itself is left out: the base onLoaded calls this function, so calling it back for the
// same node would never end.
void callOnLoaded(engine::Node* node) {
    if (!node)
        return;
    // The children are copied, since an onLoaded may change the tree. With A below the root and B
    // below A, B is called once by the descent into A and again by A's own onLoaded.
    for (const auto& child : engine::Node::Children(node->getChildren())) {
        callOnLoaded(child.get());
        if (auto* extension = dynamic_cast<NodeExt*>(child.get()))
            extension->onLoaded();
    }
}
