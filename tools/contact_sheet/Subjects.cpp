/*
 * Turns skeletons, atlas frames and layout files into labelled shots on a sheet. The functions at
 * the end pick the assets, and the helpers above them load each one, pose it in a fresh node and
 * have the studio shoot it. An asset that fails to load throws and ends the whole run, whereas
 * words that match nothing merely leave the sheet empty for the caller to notice.
 */
#include "Subjects.h"

#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "toolkit/layout/xmlLoader.h"
#include "toolkit/resources/SpineCache.h"

#include <algorithm>
#include <filesystem>

namespace contact_sheet {

using namespace engine;

namespace {

constexpr std::array kSides{"blue", "red", "green"};
constexpr int kMomentsPerClip = 6;
constexpr float kLayoutSettlingSeconds = 1;
const std::string kSkeletonFolder = "animations/units/";
const std::string kUnitAtlas = "animations/units.atlas";

// Plain, case-sensitive substring search; one matching word is enough.
bool matches(const std::string& name, Names words) {
    return words.empty() ||
           std::ranges::any_of(words, [&](const std::string& word) { return name.find(word) != std::string::npos; });
}

// Lists the folder beside the atlas that bears its name without the extension:
// `animations/units.atlas` leads to `animations/units`. The set sorts the names and merges files
// that differ only in extension.
std::set<std::string> skeletonNames() {
    const std::filesystem::path atlas = Director::shared().files().fullPath(kUnitAtlas);
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(atlas.parent_path() / atlas.stem()))
        names.insert(file.path().stem());
    return names;
}

IntrusivePtr<const SkeletonData> loadSkeleton(const std::string& name) {
    IntrusivePtr<const SkeletonData> data =
        SpineCache::shared().getSkeleton(kSkeletonFolder + name + ".json", kUnitAtlas);
    // Callers rely on at least one clip being there: `shootAtRest` takes `clips.front()`
    // unchecked.
    if (!data || data->clips.empty())
        throw std::runtime_error("there is no unit skeleton named " + name);
    return data;
}

// Hands out a reference into the shared frame cache, not a copy, and callers loop over it while
// shooting.
const SpriteFrameCache::Frames& loadFrames(const std::string& atlas) {
    if (!Director::shared().frames().addAtlas(atlas + ".plist"))
        throw std::runtime_error("there is no atlas named " + atlas);
    return Director::shared().frames().all();
}

Shot shootPose(const Studio& studio, const IntrusivePtr<const SkeletonData>& data, const char* side, const Clip& clip,
               float time) {
    const auto node = make<SkeletonNode>();
    node->setSkeletonData(data);
    node->setSkin(side);
    node->setAnimation(0, clip.name, false);
    node->setPosition(studio.center());
    return studio.shoot(node, time);
}

Shot shootFrame(const Studio& studio, SpriteFrame* frame) {
    const auto sprite = Sprite::fromFrame(frame);
    // On whole pixels, whatever its size.
    const Vec2 half = sprite->getContentSize().toVec2() / 2;
    // Only the fraction of half the size is added: a width of 15 has half 7.5 and shifts by 0.5,
    // while an even width stays put.
    sprite->setPosition(studio.center() + half - Vec2(std::floor(half.x), std::floor(half.y)));
    return studio.shoot(sprite);
}

/// Without the sides that look like the one before.
std::vector<Shot> shootAtRest(const Studio& studio, const IntrusivePtr<const SkeletonData>& data) {
    // `idle` wins over `idle_left`. With neither, the first clip is shot halfway through, so one
    // of 2 seconds is caught at 1.
    const Clip* clip = nullptr;
    for (const char* name : {"idle", "idle_left"})
        clip = clip ? clip : data->findClip(name);
    const float time = clip ? 0 : data->clips.front().duration / 2;
    std::vector<Shot> shots;
    for (const char* side : kSides) {
        Shot shot = shootPose(studio, data, side, clip ? *clip : data->clips.front(), time);
        // Compares with the last shot kept, not with all of them: looks A, A, B give two shots,
        // but A, B, A give three.
        if (shots.empty() || shot.image.pixels != shots.back().image.pixels)
            shots.push_back(std::move(shot));
    }
    return shots;
}

/// A window or a scene knows where it goes; a button or a unit is drawn round the origin.
bool placesItself(const Node& root, const Studio& studio) {
    // Looks at direct children only, and only at x, so a child placed far up but left of the
    // centre doesn't count.
    const auto isFarOut = [&](const auto& child) { return child->getPosition().x >= studio.center().x; };
    return root.getPosition() != Vec2() || root.getContentSize().width > studio.center().x ||
           std::ranges::any_of(root.getChildren(), isFarOut);
}

} // namespace

void addRoster(Sheet& sheet, const Studio& studio, Names words) {
    for (const std::string& name : skeletonNames()) {
        if (matches(name, words) && !name.ends_with("_up"))
            sheet.add(name, shootAtRest(studio, loadSkeleton(name)));
    }
    // These are single pictures, so each gives one shot. The label is the folder holding the
    // frame: `units/archer/idle_0.png` becomes `archer`, though words are matched against the full
    // name.
    for (const auto& [name, frame] : loadFrames("frames")) {
        if (matches(name, words) && name.ends_with("/idle_0.png"))
            sheet.add(std::filesystem::path(name).parent_path().filename(), {shootFrame(studio, frame.get())});
    }
}

void addClips(Sheet& sheet, const Studio& studio, Names skeletons) {
    for (const std::string& name : skeletons) {
        const auto data = loadSkeleton(name);
        for (const Clip& clip : data->clips) {
            std::vector<Shot> shots;
            shots.reserve(kMomentsPerClip);
            // A clip of 3 seconds is shot at 0, 0.5 and so on up to 2.5, never at its very end.
            // One without duration gets no shots and is left off the sheet.
            for (int moment = 0; moment < (clip.duration > 0 ? kMomentsPerClip : 0); ++moment)
                shots.push_back(shootPose(studio, data, kSides[0], clip, clip.duration * moment / kMomentsPerClip));
            if (!shots.empty())
                sheet.add(name + ": " + clip.name, std::move(shots));
        }
    }
}

void addAtlas(Sheet& sheet, const Studio& studio, Names atlasAndWords) {
    // Must come before `front()`, which is undefined on an empty span.
    if (atlasAndWords.empty())
        throw std::runtime_error("name an atlas, such as icons");
    for (const auto& [name, frame] : loadFrames(atlasAndWords.front())) {
        if (matches(name, atlasAndWords.subspan(1)))
            sheet.add(std::filesystem::path(name).stem(), {shootFrame(studio, frame.get())});
    }
}

void addLayouts(Sheet& sheet, const Studio& studio, Names files) {
    for (const std::string& file : files) {
        const auto node = xmlLoader::load_node(file);
        if (!node)
            throw std::runtime_error(file + " builds no node");
        // Moving a root that places itself would push its contents off centre, so only the others
        // are moved.
        if (!placesItself(*node, studio))
            node->setPosition(studio.center());
        sheet.add(file, {studio.shoot(node, kLayoutSettlingSeconds)});
    }
}

} // namespace contact_sheet
