/*
 * Keeps skeletons and atlases by file name and hands out plain pointers to them. getSkeleton()
 * fetches its atlas through getAtlas(), so skeletons can share one. A recreated renderer triggers
 * cleanup(), so whoever needs an object beyond that must hold a reference to it.
 */
#include "toolkit/resources/SpineCache.h"

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"

void SpineCache::onCreate() {
    engine::Director::shared().events().addListener(
        make_intrusive<engine::CustomListener>(engine::kRendererRecreatedEvent, [this](engine::Event&) { cleanup(); }),
        1);
}

engine::SkeletonAtlas* SpineCache::getAtlas(const std::string& atlasFile) {
    // The empty entry goes in before loading, so a file that fails is not tried again until
    // cleanup().
    const auto [entry, isNew] = _atlases.try_emplace(atlasFile);
    if (isNew)
        entry->second = engine::SkeletonAtlas::load(atlasFile);
    return entry->second.get();
}

engine::SkeletonData* SpineCache::getSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
    const auto [entry, isNew] = _skeletons.try_emplace(skeletonFile);
    if (const engine::SkeletonAtlas* atlas = isNew ? getAtlas(atlasFile) : nullptr)
        entry->second = engine::SkeletonData::load(skeletonFile, *atlas);
    return entry->second.get();
}

void SpineCache::cleanup() {
    _skeletons.clear();
    _atlases.clear();
}
