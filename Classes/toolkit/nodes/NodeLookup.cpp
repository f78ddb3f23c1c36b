/*
 * Walks from a node to another one step at a time, by names or by child tags, and ends with null
 * as soon as a step fails.
 */
#include "toolkit/nodes/NodeLookup.h"

#include "core/runtime/Split.h"
#include "engine/app/Director.h"

engine::Node* getNodeByPath(engine::Node* node, std::string_view path) {
    for (const std::string& step : split(path, '/')) {
        if (!node)
            break;
        // In a path that starts with "/", an empty step goes to the node's scene, or to the
        // running one when the node is in none.
        if (step == "..")
            node = node->getParent();
        else if (step.empty() && path.starts_with('/'))
            node = node->getScene() ? node->getScene() : engine::Director::shared().getRunningScene();
        else if (step != ".")
            node = node->getChildByName(step);
    }
    return node;
}

engine::Node* getNodeByTagsPath(engine::Node* node, const std::vector<int>& tags) {
    for (const int tag : tags)
        node = node ? node->getChildByTag(tag) : nullptr;
    return node;
}
