/*
 * Shares textures under the full path of their file, so that two names that resolve to one path
 * give the same texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/app/Director.h"
#include "engine/files/Files.h"

namespace engine {

Texture* TextureCache::add(const std::string& name) {
    if (Texture* known = find(name))
        return known;
    const auto texture = Texture::fromFile(name);
    // A failure is not stored, so the next request tries the file again.
    if (texture)
        _textures[Director::shared().files().fullPath(name)] = texture;
    return texture.get();
}

Texture* TextureCache::find(const std::string& name) const {
    const auto known = _textures.find(Director::shared().files().fullPath(name));
    return known != _textures.end() ? known->second.get() : nullptr;
}

void TextureCache::removeUnused() {
    // At a count of 1 the map has the last handle. Bare pointers from `add` and `find` do not
    // count, and dangle afterwards.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
