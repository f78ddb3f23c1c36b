#pragma once

#include "core/runtime/ParamCollection.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "toolkit/layout/CallbackProviders.h"

#include <pugixml.hpp>

class EventBase;
class SmartScene;

/// What a layout can give a node beside its properties: named actions and event lists, parameters, links to the
/// properties of its descendants, and a say in what callback words mean. It is the second base of a node class.
class NodeExt {
public:
    using Callback = xmlLoader::Callback;

    NodeExt();
    NodeExt(const NodeExt&) = delete;
    NodeExt& operator=(const NodeExt&) = delete;
    virtual ~NodeExt();

    /// Null for an object that is no node.
    virtual engine::Node* as_node_pointer() { return dynamic_cast<engine::Node*>(this); }

    /// Knows "runevent:<list>" and "openurl:<address>"; empty for other words.
    virtual Callback get_callback_by_description(const std::string& description);

    /// Each reads into this node, and then calls `onLoaded`.
    void load(const std::string& folder, const std::string& file);
    void load(const std::string& path);
    virtual void load(pugi::xml_node element);

    /// Overrides call this, then find and bind their parts. A node k levels below a loaded root is called 2^(k-1)
    /// times, so it must bear being repeated.
    virtual void onLoaded();

    /// Asked before the keyword table, with the value expanded.
    virtual bool setProperty(int /*id*/, const std::string& /*value*/) { return false; }
    /// Asked after the table. The base follows a property link, and answers false even then.
    virtual bool setProperty(const std::string& keyword, const std::string& value);
    /// The base reads "paramcollection" and "propertylinks", and answers false even then.
    virtual bool loadXmlEntity(const std::string& name, pugi::xml_node element);

    /// False when there is no list of that name.
    bool runEvent(const std::string& name);
    /// The stored original, which never runs itself; empty when there is none.
    engine::ActionPtr getAction(const std::string& name) const;
    std::vector<std::string> getEventNames() const;
    bool hasPropertyLink(const std::string& name) const { return _links.contains(name); }

    ParamCollection& getParamCollection() { return _parameters; }
    const ParamCollection& getParamCollection() const { return _parameters; }

    engine::Node* getChildByPath(std::string_view path);
    engine::Node* getChildByPath(const std::vector<int>& tags);
    /// Null outside a `SmartScene`.
    SmartScene* getSmartScene();

    void loadActions(pugi::xml_node element);
    void loadEvents(pugi::xml_node element);
    void loadParams(pugi::xml_node element);
    void loadPropertyLinks(pugi::xml_node element);

private:
    using EventsList = std::vector<IntrusivePtr<EventBase>>;

    struct PropertyLink {
        std::string target;
        std::string property;
    };

    std::map<std::string, EventsList> _events;
    std::map<std::string, engine::ActionPtr> _namedActions;
    std::map<std::string, PropertyLink> _links;
    ParamCollection _parameters;
};

/// The after-load walk: every `NodeExt` below `node`, children before their parents.
void callOnLoaded(engine::Node* node);

/// An engine node class with `NodeExt`.
template <class EngineNode>
class Extended : public EngineNode, public NodeExt {
public:
    engine::Node* as_node_pointer() final { return this; }
};
