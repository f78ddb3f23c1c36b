#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The pictures that skeletons are made of, from a text atlas. Its pages come from the texture cache, so skeletons
/// batch with each other and with sprites of the same page.
class SkeletonAtlas : public RefCounted {
public:
    /// The atlas's own numbers for filters and wraps.
    enum FilterNumber { kNearest = 1, kLinear = 2, kMipmap = 3 };
    enum WrapNumber { kClampToEdge = 1, kRepeat = 2 };

    struct Page {
        IntrusivePtr<Texture> texture;
        int minFilter = kLinear;
        int magFilter = kLinear;
        int wrapS = kClampToEdge;
        int wrapT = kClampToEdge;

        /// Gives the texture the filters and wraps above.
        void apply() const;
    };

    /// Empty, with a log line, when the file or one of its pages cannot be read.
    static IntrusivePtr<SkeletonAtlas> load(const std::string& file);
    /// "Nearest", "MipMap" and its kinds, or else linear.
    static int filterNamed(std::string_view name);

    std::vector<Page>& pages() { return _pages; }
    SpriteFrame* findRegion(const std::string& name) const;

private:
    std::vector<Page> _pages;
    std::map<std::string, IntrusivePtr<SpriteFrame>> _regions;
};

} // namespace engine
