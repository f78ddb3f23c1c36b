/*
 * Reads atlases from property lists and keeps their pictures as frames by name, in one map for all
 * atlases. `addAtlas` loads the texture first and adds frames only once that has worked; `find`
 * looks in the map and never loads. A set of finished atlases spares a second reading, and has to
 * be emptied whenever frames are removed.
 */
#include "engine/render/SpriteFrameCache.h"

#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

/// In a property list's dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name)
            return key.next_sibling();
    }
    // An empty node has no children and empty text, so lookups can be chained without checks.
    return {};
}

/// "{{x,y},{width,height}}"
Rect readRect(pugi::xml_node text) {
    // Numbers that cannot be read stay 0, so a missing entry gives an empty rectangle.
    int x = 0, y = 0, width = 0, height = 0;
    std::sscanf(text.child_value(), "{{%5d,%5d},{%5d,%5d}}", &x, &y, &width, &height);
    return Rect(x, y, width, height);
}

/// "{width,height}"
Size readSize(pugi::xml_node text, Size fallback) {
    int width = 0, height = 0;
    return std::sscanf(text.child_value(), "{%5d,%5d}", &width, &height) == 2 ? Size(width, height) : fallback;
}

} // namespace

bool SpriteFrameCache::addAtlas(const std::string& plistName) {
    if (_completeAtlases.contains(plistName))
        return true;

    Director& director = Director::shared();
    pugi::xml_document document;
    const bool parsed = document.load_string(director.files().read(plistName).value_or("").c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    // The image is sought beside the list: `ui/a.plist` naming `a.png` leads to `ui/a.png`.
    const std::filesystem::path image =
        std::filesystem::path(director.files().fullPath(plistName))
            .replace_filename(valueOf(valueOf(root, "metadata"), "textureFileName").child_value());
    Texture* texture = parsed ? director.textures().add(image) : nullptr;
    if (!texture) {
        log("Cannot load the atlas %s", plistName.c_str());
        return false;
    }

    for (const pugi::xml_node name : valueOf(root, "frames").children("key")) {
        const pugi::xml_node frame = name.next_sibling();
        const Rect rect = readRect(valueOf(frame, "frame"));
        // A name already present keeps its frame, so reading an atlas again just fills gaps.
        // Without a source size or colour rect, the picture counts as untrimmed.
        _frames.try_emplace(name.child_value(), make_intrusive<SpriteFrame>(
                                                    texture, rect, readSize(valueOf(frame, "sourceSize"), rect.size),
                                                    readRect(valueOf(frame, "sourceColorRect")).origin));
    }
    _completeAtlases.insert(plistName);
    return true;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    // The pointer carries no reference of its own. A caller that keeps it must take one, or the
    // two methods below may free the frame.
    const auto frame = _frames.find(name);
    return frame != _frames.end() ? frame->second.get() : nullptr;
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 means that the map alone holds the frame. Frames do not record their atlas, so
    // all atlases lose their mark and may be read again.
    if (std::erase_if(_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; }) > 0)
        _completeAtlases.clear();
}

void SpriteFrameCache::clear() {
    _frames.clear();
    _completeAtlases.clear();
}

} // namespace engine
