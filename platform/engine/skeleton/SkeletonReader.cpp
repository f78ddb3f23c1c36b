/*
 * Builds a skeleton's shared data from a JSON text. The parts are read in a fixed order, since
 * they look up names in earlier ones: bones, then the slots that hang on them, then skins with
 * pictures from the atlas, and last the clips, which name bones and slots. Helpers report trouble
 * by throwing, and `load` catches it, so that its caller gets either complete data or null.
 */
#include "base/Log.h"
#include "engine/app/Director.h"
#include "engine/files/Files.h"
#include "engine/skeleton/SkeletonData.h"

#include <json/json.h>

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

using Json::Value;

float number(const Value& object, const char* key, float fallback = 0) {
    return object.get(key, fallback).asFloat();
}

BonePose readPose(const Value& json) {
    return {{number(json, "x"), number(json, "y")},
            number(json, "rotation"),
            {number(json, "scaleX", 1), number(json, "scaleY", 1)}};
}

RgbaF readColor(const Value& json) {
    // Without a colour the result is opaque white. `stoul` throws on text that is no hexadecimal
    // number, which makes the load fail.
    return RgbaF(Rgba::fromBits(std::stoul(json.get("color", "ffffffff").asString(), nullptr, 16)));
}

std::size_t require(std::optional<std::size_t> index, const std::string& name) {
    if (!index)
        throw std::runtime_error("nothing is named \"" + name + "\"");
    return *index;
}

SkeletonData::Attachment readAttachment(const Value& json, const std::string& name, const SkeletonAtlas& atlas) {
    // The attachment's own "path" wins, then its "name", then its key in the skin.
    const std::string path = json.get("path", json.get("name", name)).asString();
    const SpriteFrame* region = atlas.findRegion(path);
    // The sizes are divisors below, so a region without extent is refused like a missing one.
    if (!region || region->originalSize.width <= 0 || region->originalSize.height <= 0)
        throw std::runtime_error("the atlas lacks \"" + path + "\"");

    // From the untrimmed picture's pixels, y down, to the bone; the picture is centred on the attachment's position.
    const Size whole = region->originalSize;
    // The rightmost step applies first. Take a picture of 100 by 50 with a trim of (10, 5) and no
    // size or pose of its own: the region's pixel (0, 0) moves to (-40, -20), and the negative
    // height scale turns that into (-40, 20). A "width" of 200 would double x to -80.
    const Transform toBone = readPose(json).transform() *
                             Transform::scaling(number(json, "width", whole.width) / whole.width,
                                                -number(json, "height", whole.height) / whole.height) *
                             Transform::translation(region->trim - whole.toVec2() / 2);
    const auto corner = [&](float x, float y) {
        const Vec2 pixel(x * region->rect.size.width, y * region->rect.size.height);
        return Vertex{toBone.apply(pixel), region->texture->toUv(region->rect.origin + pixel), {}};
    };
    // The corners go round the picture from its lower left, so neighbours in the array share an
    // edge, which the debug outline relies on.
    return {region->texture, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}};
}

Timeline::Value readKeyValue(Timeline::Kind kind, const Value& key) {
    if (kind == Timeline::Kind::Rotate)
        return {number(key, "angle")};
    if (kind == Timeline::Kind::Color) {
        const RgbaF color = readColor(key);
        return {color.r, color.g, color.b, color.a};
    }
    // Keys are relative to the setup pose, so a missing coordinate has to mean no change: 1 for a
    // factor, 0 for an offset.
    const float unchanged = kind == Timeline::Kind::Scale ? 1 : 0;
    return {number(key, "x", unchanged), number(key, "y", unchanged)};
}

void readTimeline(Clip& clip, Timeline::Kind kind, std::size_t target, const Value& keys) {
    // `Timeline::at` reads the first key without a check, so a timeline without keys must not be
    // added.
    if (keys.empty())
        return;
    Timeline& timeline = clip.timelines.emplace_back(Timeline{kind, target, {}});
    for (const Value& json : keys) {
        Timeline::Key& key = timeline.keys.emplace_back();
        key.time = number(json, "time");
        key.value = readKeyValue(kind, json);
        const Value& curve = json["curve"];
        key.stepped = curve == "stepped";
        if (curve.isArray())
            key.curve = {curve[0].asFloat(), curve[1].asFloat(), curve[2].asFloat(), curve[3].asFloat()};
        // A clip lasts until its latest key or cue: a bone key at 1.2 and an event at 1.5 give a
        // duration of 1.5.
        clip.duration = std::max(clip.duration, key.time);
    }
    // The search in `Timeline::at` needs keys in order of time. The stable sort leaves keys of
    // equal time in file order, and the last of them is the one that counts from that time on.
    std::ranges::stable_sort(timeline.keys, {}, &Timeline::Key::time);
}

std::vector<Clip::Cue> readCues(Clip& clip, const Value& keys) {
    std::vector<Clip::Cue> cues;
    for (const Value& key : keys) {
        cues.push_back({number(key, "time"), key["name"].asString()});
        clip.duration = std::max(clip.duration, cues.back().time);
    }
    std::ranges::stable_sort(cues, {}, &Clip::Cue::time);
    return cues;
}

Clip readClip(const std::string& name, const Value& json, const SkeletonData& data) {
    Clip clip;
    clip.name = name;
    for (const std::string& boneName : json["bones"].getMemberNames()) {
        const std::size_t bone = require(data.findBone(boneName), boneName);
        const Value& keys = json["bones"][boneName];
        readTimeline(clip, Timeline::Kind::Rotate, bone, keys["rotate"]);
        readTimeline(clip, Timeline::Kind::Translate, bone, keys["translate"]);
        readTimeline(clip, Timeline::Kind::Scale, bone, keys["scale"]);
    }
    for (const std::string& slotName : json["slots"].getMemberNames()) {
        const std::size_t slot = require(data.findSlot(slotName), slotName);
        const Value& keys = json["slots"][slotName];
        readTimeline(clip, Timeline::Kind::Color, slot, keys["color"]);
        if (!keys["attachment"].empty())
            clip.swaps.push_back({slot, readCues(clip, keys["attachment"])});
    }
    clip.events = readCues(clip, json["events"]);
    return clip;
}

SkeletonData::Skin readSkin(const Value& json, const SkeletonData& data, const SkeletonAtlas& atlas) {
    // Every slot gets a map, even one that the skin leaves out, since the node indexes a skin by
    // slot without a check.
    SkeletonData::Skin skin(data.slots.size());
    for (const std::string& slot : json.getMemberNames()) {
        for (const std::string& name : json[slot].getMemberNames())
            skin[require(data.findSlot(slot), slot)][name] = readAttachment(json[slot][name], name, atlas);
    }
    return skin;
}

void readSkeleton(SkeletonData& data, const Value& json, const SkeletonAtlas& atlas) {
    for (const Value& bone : json["bones"]) {
        const std::string parent = bone["parent"].asString();
        // Only the bones read so far are searched, so a parent that comes later is refused, as is
        // the bone itself. `SkeletonNode::pose` relies on this order.
        const auto parentIndex = parent.empty() ? std::nullopt : std::optional(require(data.findBone(parent), parent));
        data.bones.push_back({bone["name"].asString(), parentIndex, readPose(bone)});
    }
    if (data.bones.empty())
        throw std::runtime_error("it has no bones");
    for (const Value& slot : json["slots"]) {
        const std::string bone = slot["bone"].asString();
        data.slots.push_back({slot["name"].asString(), require(data.findBone(bone), bone),
                              slot["attachment"].asString(), readColor(slot),
                              slot["blend"] == "additive" ? kBlendAdditive : kBlendPremultiplied});
    }
    for (const std::string& name : json["skins"].getMemberNames())
        data.skins[name] = readSkin(json["skins"][name], data, atlas);
    for (const std::string& name : json["animations"].getMemberNames())
        data.clips.push_back(readClip(name, json["animations"][name], data));
}

} // namespace

IntrusivePtr<SkeletonData> SkeletonData::load(const std::string& file, const SkeletonAtlas& atlas) {
    try {
        Value json;
        std::istringstream text(Director::shared().files().read(file).value_or(""));
        text >> json;
        auto data = make_intrusive<SkeletonData>();
        // When this throws, `data` releases the half-filled skeleton and no caller sees it.
        readSkeleton(*data, json, atlas);
        return data;
    } catch (const std::exception& error) {
        log("Cannot load the skeleton %s: %s", file.c_str(), error.what());
        return nullptr;
    }
}

} // namespace engine
