/*
 * Turns "spine" properties into calls on the skeleton. `setProperty` collects the two file names
 * and puts other such properties into `_deferred`; once both names are there, `tryInitSpine` gets
 * the skeleton from the cache and replays the list through `setProperty` itself. From then on each
 * property acts at once through the keyword table. Clips, skins and attachments that cannot be set
 * are reported by `expect`.
 */
#include "toolkit/widgets/SpineNode.h"

#include "core/runtime/NameTable.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "toolkit/layout/Diagnostics.h"
#include "toolkit/layout/Macros.h"
#include "toolkit/resources/SpineCache.h"

namespace {

constexpr std::string_view kPrefix = "spine";

/// What stands before the first delimiter and after the last; without one, the whole text twice.
std::pair<std::string, std::string> ends(const std::string& text, char delimiter) {
    // For "a:b:c" this gives "a" and "c". Without a delimiter `find` gives npos, which takes the
    // whole text, and npos + 1 wraps to 0, which takes it again.
    return {text.substr(0, text.find(delimiter)), text.substr(text.rfind(delimiter) + 1)};
}

} // namespace

bool SpineNode::init() {
    setEventCallback([this](int, const std::string& name) { onEvent(name); });
    return true;
}

bool SpineNode::setProperty(const std::string& keyword, const std::string& value) {
    using Text = const std::string&;
    static constexpr Named<void (*)(SpineNode&, Text)> kKeywords[] = {
        {"Play", [](SpineNode& n, Text v) { n.playClip(v, true); }},
        {"PlayOnce", [](SpineNode& n, Text v) { n.playClip(v, false); }},
        {"PlayNext", [](SpineNode& n, Text v) { n.queueClip(v, true); }},
        {"Skin", [](SpineNode& n, Text v) { n.expect(n.setSkin(v), "missing skin", v); }},
        {"Slot", [](SpineNode& n, Text v) { n.setSlotAttachment(v); }},
        {"FlipX", [](SpineNode& n, Text v) { n.setFlipX(strToBool(v)); }},
        {"MixTime", [](SpineNode& n, Text v) { n.setMixTime(strToFloat(v)); }},
        {"Filter", [](SpineNode& n, Text v) { n.setFilter(v); }},
        {"ForceSetup", [](SpineNode& n, Text v) { n.setSetupPoseIfNoAnimation(strToBool(v)); }},
        {"DebugBones", [](SpineNode& n, Text v) { n.setDebugBones(strToBool(v)); }},
        {"DebugSlots", [](SpineNode& n, Text v) { n.setDebugSlots(strToBool(v)); }},
    };

    const std::string expanded = xmlLoader::macros::parse(value);
    if (!keyword.starts_with(kPrefix))
        return NodeExt::setProperty(keyword, expanded);
    const std::string name = keyword.substr(kPrefix.size());

    if (_initialized) {
        // The two file names are not in the table, so naming one again at this point answers
        // false.
        const auto apply = valueNamed(kKeywords, name);
        if (apply)
            (*apply)(*this, expanded);
        return apply.has_value();
    }
    if (name == "Skeleton" || name == "Atlas") {
        (name == "Atlas" ? _atlasFile : _skeletonFile) = expanded;
        tryInitSpine();
    } else {
        // Kept unexpanded and with its prefix, because the replay passes through this function
        // again and expands the macros then. An unknown keyword is accepted here and comes to
        // light only at the replay.
        _deferred.emplace_back(keyword, value);
    }
    return true;
}

void SpineNode::tryInitSpine() {
    if (_skeletonFile.empty() || _atlasFile.empty())
        return;
    setSkeletonData(SpineCache::shared().getSkeleton(_skeletonFile, _atlasFile));
    if (!getSkeletonData())
        layoutDiagnostics::report("unusable skeleton", _skeletonFile);
    // Must precede the replay, or `setProperty` would put the properties back into `_deferred`.
    _initialized = true;
    applyDeferredProperties();
}

void SpineNode::applyDeferredProperties() {
    for (const auto& [keyword, value] : std::exchange(_deferred, {}))
        expect(setProperty(keyword, value), "the node takes no property", keyword);
}

void SpineNode::expect(bool found, const char* problem, const std::string& name) const {
    // Without skeleton data nothing is reported here, so an unusable file gives the one report in
    // `tryInitSpine` rather than one for each property.
    if (!found && getSkeletonData())
        layoutDiagnostics::report(problem, _skeletonFile + ": " + name);
}

void SpineNode::playClip(const std::string& name, bool loop) {
    expect(setAnimation(defaultTrackNumber, name, loop), "missing clip", name);
}

void SpineNode::queueClip(const std::string& name, bool loop, float delay) {
    expect(addAnimation(defaultTrackNumber, name, loop, delay), "missing clip", name);
}

void SpineNode::setSlotAttachment(const std::string& text) {
    const auto [slot, attachment] = ends(text, ':');
    expect(setAttachment(slot, attachment), "missing attachment", text);
}

void SpineNode::setMixTime(float seconds) {
    if (!getSkeletonData())
        return;
    // Mixes are set for ordered pairs, so 3 clips take 6 calls.
    for (const engine::Clip& from : getSkeletonData()->clips) {
        for (const engine::Clip& to : getSkeletonData()->clips) {
            if (&from != &to)
                setMix(from.name, to.name, seconds);
        }
    }
}

void SpineNode::setFilter(const std::string& text) {
    // A single name serves for both, since `ends` then returns it twice.
    const auto [minification, magnification] = ends(text, ',');
    setFilter(engine::SkeletonAtlas::filterNamed(minification), engine::SkeletonAtlas::filterNamed(magnification));
}

void SpineNode::setFilter(int minFilter, int magFilter) {
    engine::SkeletonAtlas* atlas = _atlasFile.empty() ? nullptr : SpineCache::shared().getAtlas(_atlasFile);
    if (!atlas)
        return;
    // The page belongs to the atlas that the cache hands out, not to this node.
    engine::SkeletonAtlas::Page& page = atlas->pages().front();
    page.minFilter = minFilter;
    page.magFilter = magFilter;
    page.apply();
}

void SpineNode::setSetupPoseIfNoAnimation(bool enabled) {
    constexpr float kLingerSeconds = 0.1f;
    // Removing the callback does not stop a delay that is already running, so the setup pose may
    // still be forced once afterwards.
    if (!enabled)
        return setCompleteCallback({});
    setCompleteCallback([this](int, const engine::Clip&) {
        runAction(engine::sequence({engine::delay(kLingerSeconds), engine::call([this] { forceSetupPose(); })}));
    });
}

void SpineNode::forceSetupPose() {
    // Tracks go first, so that no clip remains to move the bones out of the setup pose again.
    clearTracks();
    setToSetupPose();
}

engine::Vec2 SpineNode::getBonePosition(const std::string&) {
    return findBonePosition("bullet_bone").value_or(engine::Vec2());
}
