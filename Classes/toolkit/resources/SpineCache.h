#pragma once

#include "core/runtime/Singlton.h"
#include "engine/skeleton/SkeletonData.h"

/// Loads each skeleton file and each of their atlases once. One that cannot be read stays null. The atlases' pages
/// belong to the renderer that loaded them, so a new renderer, as a new window brings, starts the cache afresh.
class SpineCache final : public Singlton<SpineCache> {
public:
    engine::SkeletonAtlas* getAtlas(const std::string& atlasFile);
    /// The atlas counts only at the first request for that skeleton.
    engine::SkeletonData* getSkeleton(const std::string& skeletonFile, const std::string& atlasFile);

    void cleanup();

private:
    void onCreate() override;

    std::map<std::string, IntrusivePtr<engine::SkeletonAtlas>> _atlases;
    std::map<std::string, IntrusivePtr<engine::SkeletonData>> _skeletons;
};
