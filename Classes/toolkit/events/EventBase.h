#pragma once

#include "engine/scene/Node.h"

#include <pugixml.hpp>

class NodeExt;

/// One command in a node's named event list. Its context is the node whose list runs.
class EventBase : public engine::RefCounted {
public:
    /// Empty for a name that is no event kind.
    static IntrusivePtr<EventBase> create(const std::string& name);

    virtual bool init() { return true; }
    virtual void execute(NodeExt* context) = 0;

    /// The base takes "target", a path, and "targettags", which wins over it.
    virtual void setParam(const std::string& name, const std::string& value);
    virtual std::string getParam(const std::string& /*name*/) const { return {}; }
    virtual bool loadXmlEntity(const std::string& /*name*/, pugi::xml_node /*element*/) { return false; }

    /// The context's own node when no target is set; null when the target is not found.
    engine::Node* getTarget(NodeExt* context) const;

    const std::vector<int>& getTagsToTarget() const { return _targetTags; }
    void setTagsToTarget(std::vector<int> tags) { _targetTags = std::move(tags); }
    const std::string& getPathToTarget() const { return _targetPath; }
    void setPathToTarget(std::string path) { _targetPath = std::move(path); }

private:
    std::vector<int> _targetTags;
    std::string _targetPath;
};
