/*
 * Finds images through three sources in turn: the stack of sets, the engine's shared frame cache
 * and single image files. load_plist() fills the top set, and pop() drops that set with its
 * references to frames and textures. sprite() builds on findFrame() and reports a name that none
 * of the sources knows.
 */
#include "toolkit/resources/ImageManager.h"

#include "base/Log.h"
#include "core/device/FileSystemUtils.h"
#include "engine/app/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Documents.h"

using namespace engine;

void ImageManager::pop() {
    if (_sets.size() <= 1)
        return;
    _sets.pop_back();
    // Comes after the set is gone, since its references would still count as use of the textures.
    Director::shared().textures().removeUnused();
}

void ImageManager::load_plist(const std::string& path, const std::string& atlasName) {
    Resources& top = _sets.back();
    const std::string& name = atlasName.empty() ? path : atlasName;
    // A name already in the top set is not loaded again, even from another path. Lower sets are
    // not checked.
    if (!top.atlases.try_emplace(name, path).second)
        return;

    SpriteFrameCache atlas;
    atlas.addAtlas(path);
    // With the atlas name "icons", the frame "a.png" is kept as "icons::a.png".
    const std::string prefix = name + "::";
    for (const auto& [frameName, frame] : atlas.all())
        top.frames.try_emplace(prefix + frameName, frame);
    // The first frame's texture stands for the whole atlas, filed under the path and not under the
    // atlas name.
    if (!atlas.all().empty())
        top.textures[path] = atlas.all().begin()->second->texture;
}

template <class T>
T* ImageManager::findInSets(std::map<std::string, IntrusivePtr<T>> Resources::*map, const std::string& key) const {
    // A key in a lower set hides the same key in the sets above it.
    for (const Resources& set : _sets) {
        if (const auto found = (set.*map).find(key); found != (set.*map).end())
            return found->second.get();
    }
    return nullptr;
}

SpriteFrame* ImageManager::spriteFrame(const std::string& key) const {
    return findInSets(&Resources::frames, key);
}

Texture* ImageManager::textureForPLIST(const std::string& path) const {
    return findInSets(&Resources::textures, path);
}

Texture* ImageManager::texture(const std::string& file) const {
    return Director::shared().textures().add(file);
}

IntrusivePtr<SpriteFrame> ImageManager::findFrame(const std::string& name) const {
    if (SpriteFrame* frame = spriteFrame(name))
        return frame;
    // Must precede the lookup below, which finds only what the shared cache already holds.
    xmlLoader::tryLoadPlist(name);
    if (SpriteFrame* frame = Director::shared().frames().find(name))
        return frame;
    Texture* whole = FileSystemUtils::isFileExist(name) ? texture(name) : nullptr;
    return whole ? make_intrusive<SpriteFrame>(whole) : nullptr;
}

IntrusivePtr<Sprite> ImageManager::sprite(const std::string& name) const {
    IntrusivePtr<Sprite> sprite = Sprite::fromFrame(findFrame(name).get());
    if (!sprite) {
        engine::log("The sprite for the resource [%s] was not created", name.c_str());
        layoutDiagnostics::report("missing image", name);
    }
    return sprite;
}
