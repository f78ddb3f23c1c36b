#pragma once

#include "core/runtime/Singlton.h"
#include "engine/render/Sprite.h"

/// Turns image names into sprites. It keeps a stack of sets into which a screen can load atlases, to release them all
/// at once; beyond those it looks in the atlas of the name's first folder, and then for a file.
class ImageManager final : public Singlton<ImageManager> {
public:
    void push() { _sets.emplace_back(); }
    /// The bottom set stays.
    void pop();

    /// Into the top set, each frame as "<atlas name>::<frame name>". Without a name, the path is the atlas's name.
    void load_plist(const std::string& path, const std::string& atlasName = {});

    // Only in the sets, the oldest first.
    engine::SpriteFrame* spriteFrame(const std::string& key) const;
    engine::Texture* textureForPLIST(const std::string& path) const;

    engine::Texture* texture(const std::string& file) const;
    /// Wherever the image is; empty, silently, when it is nowhere.
    IntrusivePtr<engine::SpriteFrame> findFrame(const std::string& name) const;
    /// Empty, with a log line, when the image is nowhere.
    IntrusivePtr<engine::Sprite> sprite(const std::string& name) const;

private:
    struct Resources {
        std::map<std::string, IntrusivePtr<engine::SpriteFrame>> frames;
        std::map<std::string, IntrusivePtr<engine::Texture>> textures;
        /// The path that each atlas name was loaded from.
        std::map<std::string, std::string> atlases;
    };

    void onCreate() override { push(); }

    template <class T>
    T* findInSets(std::map<std::string, IntrusivePtr<T>> Resources::*map, const std::string& key) const;

    std::vector<Resources> _sets;
};
