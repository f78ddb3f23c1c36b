#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// Shares each image file's texture.
class TextureCache {
public:
    /// Loads it at the first request; null when that fails.
    Texture* add(const std::string& name);
    /// Null when it is not loaded.
    Texture* find(const std::string& name) const;

    void removeUnused();
    void clear() { _textures.clear(); }

private:
    std::unordered_map<std::string, IntrusivePtr<Texture>> _textures;
};

} // namespace engine
