/*
 * Plays clips on a shared skeleton and draws the result slot by slot. Changes to tracks, skins or
 * attachments mark the pose as stale, and `pose` rebuilds it when drawing or a query next needs
 * it. It starts from the setup pose and the resting attachments, lays the tracks over them in
 * rising order, and then composes the bones' transforms. Tracks, mixes, skins and slot states
 * point into the current data, so `setSkeletonData` replaces them together.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

// Both arrays need their new sizes before `setToSetupPose`, which walks `_slots` and reads the
// data's slot of the same index. Without data they are empty, so that loop and the ones in `draw`
// do not touch the null `_data`.
void SkeletonNode::setSkeletonData(IntrusivePtr<const SkeletonData> data) {
    _data = std::move(data);
    _skin = _defaultSkin = _data ? _data->findSkin("default") : nullptr;
    _tracks.clear();
    _mixes.clear();
    _bones.resize(_data ? _data->bones.size() : 0);
    _slots.resize(_data ? _data->slots.size() : 0);
    setToSetupPose();
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const Clip* clip = findClip(name);
    if (clip)
        _tracks[track].play({clip, loop}, _mixes);
    _poseStale = true;
    return clip != nullptr;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Clip* clip = findClip(name);
    // On an idle track the clip starts at once and its delay has no effect.
    if (clip)
        _tracks[track].queue({clip, loop, delay}, _mixes);
    _poseStale = true;
    return clip != nullptr;
}

const Track::Entry* SkeletonNode::getCurrent(int track) const {
    return _tracks.contains(track) ? _tracks.at(track).current() : nullptr;
}

std::string SkeletonNode::getCurrentAnimationName(int track) const {
    const Track::Entry* entry = getCurrent(track);
    return entry ? entry->clip->name : std::string();
}

void SkeletonNode::clearTracks() {
    _tracks.clear();
    _poseStale = true;
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float duration) {
    if (findClip(from) && findClip(to))
        _mixes[{findClip(from), findClip(to)}] = duration;
}

bool SkeletonNode::setSkin(const std::string& name) {
    const SkeletonData::Skin* skin = _data ? _data->findSkin(name) : nullptr;
    if (!skin)
        return false;
    _skin = skin;
    // The resting pointers may lead into the former skin, so the names are looked up anew. A name
    // that the new skin lacks is still remembered, and shows again once a later skin has it.
    for (std::size_t slot = 0; slot < _slots.size(); ++slot)
        rest(slot, _slots[slot].restingName);
    return true;
}

bool SkeletonNode::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = _data ? _data->findSlot(slot) : std::nullopt;
    const auto* found = index ? findAttachment(*index, attachment) : nullptr;
    // The slot keeps a mere view of the name, so it gets the key that lives in the data and not
    // the caller's text, which may be gone by the next pose.
    if (found)
        rest(*index, found->first);
    return found != nullptr;
}

std::string SkeletonNode::getAttachmentName(std::string_view slot) {
    const auto index = _data ? _data->findSlot(slot) : std::nullopt;
    // Clips can swap attachments, so the pose must be fresh before the slot is read.
    pose();
    return std::string(index && _slots[*index].shown ? _slots[*index].shownName : "");
}

void SkeletonNode::setToSetupPose() {
    for (std::size_t slot = 0; slot < _slots.size(); ++slot)
        rest(slot, _data->slots[slot].attachment);
    _poseStale = true;
}

void SkeletonNode::setFlipX(bool flipped) {
    _poseStale |= std::exchange(_flippedX, flipped) != flipped;
}

std::optional<Vec2> SkeletonNode::findBonePosition(std::string_view bone) {
    const auto index = _data ? _data->findBone(bone) : std::nullopt;
    if (!index)
        return std::nullopt;
    pose();
    return _bones[*index].apply(Vec2());
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    // The callbacks come after all clocks have moved, since they may change the tracks or even the data.
    std::vector<std::pair<int, std::vector<Track::Happening>>> news;
    for (auto& [number, track] : _tracks) {
        std::vector<Track::Happening> happenings;
        track.advance(dt * _timeScale, _mixes, happenings);
        if (!happenings.empty())
            news.emplace_back(number, std::move(happenings));
        _poseStale = true;
    }
    // The happenings point to clips and event names inside the data; this reference keeps them
    // alive when a callback sets other data.
    const auto data = _data;
    for (const auto& [number, happenings] : news) {
        for (const auto [clip, event] : happenings) {
            // The callback is copied first, so that it may replace or clear itself while it runs.
            if (const auto onEvent = _onEvent; event && onEvent)
                onEvent(number, *event);
            else if (const auto onComplete = _onComplete; !event && onComplete)
                onComplete(number, *clip);
        }
    }
}

const SkeletonNode::NamedAttachment* SkeletonNode::findAttachment(std::size_t slot, std::string_view name) const {
    for (const SkeletonData::Skin* skin : {_skin, _defaultSkin}) {
        if (!skin)
            continue;
        if (const auto found = (*skin)[slot].find(name); found != (*skin)[slot].end())
            return &*found;
    }
    return nullptr;
}

void SkeletonNode::rest(std::size_t slot, std::string_view name) {
    const auto* found = findAttachment(slot, name);
    _slots[slot].restingName = name;
    _slots[slot].resting = found ? &found->second : nullptr;
    _poseStale = true;
}

void SkeletonNode::pose() {
    if (!_data || !std::exchange(_poseStale, false))
        return;
    _pose.setToSetup(*_data);
    for (SlotState& slot : _slots) {
        slot.shownName = slot.restingName;
        slot.shown = slot.resting;
    }
    for (const auto& [number, track] : _tracks)
        applyTrack(track);

    const Transform root = Transform::scaling(_flippedX ? -1 : 1, 1);
    // Parents come before their children, so a parent's transform is ready when a child needs it.
    // The flip sits in front of the root bones: a root at x 10 lands at -10, and its children
    // follow.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const auto parent = _data->bones[i].parent;
        _bones[i] = (parent ? _bones[*parent] : root) * _pose.bones[i].transform();
    }
}

void SkeletonNode::applyTrack(const Track& track) {
    // A track is put into `_tracks` only to play a clip that was found, so there is a current
    // entry here.
    const Track::Entry& entry = *track.current();
    const float time = entry.time();
    if (const Track::Entry* fading = track.fading()) {
        // Both clips build on what the lower tracks left, so each gets its own copy of that pose
        // before they are blended. With 0.05 left of a mix of 0.2, the share handed over is 0.25.
        Pose earlier = _pose;
        earlier.apply(*_data, *fading->clip, fading->time());
        _pose.apply(*_data, *entry.clip, time);
        _pose.blendWith(earlier, track.fadingShare());
    } else {
        _pose.apply(*_data, *entry.clip, time);
    }

    // Attachments are not mixed: even during a fade only the current clip's cues count. With cues
    // at 0.5 and 1, time 0.7 shows the first; before 0.5 the slot keeps what a lower track or the
    // resting attachment gave it.
    for (const auto& [slot, cues] : entry.clip->swaps) {
        const auto next = std::ranges::upper_bound(cues, time, {}, &Clip::Cue::time);
        if (next == cues.begin())
            continue;
        const auto* found = findAttachment(slot, next[-1].name);
        _slots[slot].shownName = next[-1].name;
        _slots[slot].shown = found ? &found->second : nullptr;
    }
}

void SkeletonNode::draw(Renderer& renderer, const DrawContext& context) {
    pose();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SkeletonData::Slot& slot = _data->slots[i];
        if (const SkeletonData::Attachment* shown = _slots[i].shown)
            renderer.add({shown->texture.get(), getProgramState(), slot.blend, getGlobalZOrder()},
                         {context.transform * _bones[slot.bone], context.tint * _pose.colors[i]}, shown->quad);
    }
    if (_debugBones || _debugSlots)
        drawDebug(renderer, context);
}

void SkeletonNode::drawDebug(Renderer& renderer, const DrawContext& context) const {
    DrawNode lines;
    for (std::size_t i = 0; _debugBones && i < _bones.size(); ++i) {
        if (const auto parent = _data->bones[i].parent)
            lines.drawLine(_bones[*parent].apply(Vec2()), _bones[i].apply(Vec2()), RgbaF(kRed));
    }
    for (std::size_t i = 0; _debugSlots && i < _slots.size(); ++i) {
        const auto corner = [&](int index) {
            // Reads `shown` unchecked, so the loop below tests it before each call. The modulo
            // closes the outline: edge 3 runs from corner 3 back to corner 0.
            return _bones[_data->slots[i].bone].apply(_slots[i].shown->quad[index % 4].position);
        };
        for (int edge = 0; _slots[i].shown && edge < 4; ++edge)
            lines.drawLine(corner(edge), corner(edge + 1), RgbaF(kGreen));
    }
    lines.draw(renderer, context);
}

} // namespace engine
