#pragma once

#include "engine/render/SpriteFrame.h"

#include <set>

namespace engine {

/// The frames of property-list atlases, by name.
class SpriteFrameCache {
public:
    using Frames = std::map<std::string, IntrusivePtr<SpriteFrame>>;

    /// Cheap when the atlas is loaded already. False, with a log line, when it or its texture cannot be read.
    bool addAtlas(const std::string& plistName);

    SpriteFrame* find(const std::string& name) const;
    const Frames& all() const { return _frames; }

    void removeUnused();
    void clear();

private:
    Frames _frames;
    std::set<std::string> _completeAtlases;
};

} // namespace engine
