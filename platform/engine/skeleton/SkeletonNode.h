#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Track.h"

namespace engine {

/// Shows and animates a skeleton, with its origin at the node's. It bears having no data, and names that the data
/// lacks change nothing. Time only moves the tracks' clocks; the bones are posed when somebody looks.
class SkeletonNode : public Node {
public:
    using EventCallback = std::function<void(int track, const std::string& event)>;
    using CompleteCallback = std::function<void(int track, const Clip& clip)>;

    /// Starts from the setup pose. The callbacks stay.
    void setSkeletonData(IntrusivePtr<const SkeletonData> data);
    const SkeletonData* getSkeletonData() const { return _data.get(); }

    /// Both answer whether there is such a clip. Higher tracks are applied over lower ones.
    bool setAnimation(int track, std::string_view name, bool loop);
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    const Track::Entry* getCurrent(int track = 0) const;
    /// Empty while nothing plays.
    std::string getCurrentAnimationName(int track = 0) const;
    /// The skeleton goes back to its setup pose; attachments set by name stay.
    void clearTracks();

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    /// For this node only.
    void setMix(std::string_view from, std::string_view to, float duration);

    /// What the skin lacks comes from the one named "default".
    bool setSkin(const std::string& name);
    /// It stays through later clips, except while one has keys for that slot.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    /// Empty when the slot shows nothing.
    std::string getAttachmentName(std::string_view slot);
    /// Forgets the attachments set by name.
    void setToSetupPose();

    void setFlipX(bool flipped);
    /// In the node's space.
    std::optional<Vec2> findBonePosition(std::string_view bone);

    void setDebugBones(bool draw) { _debugBones = draw; }
    void setDebugSlots(bool draw) { _debugSlots = draw; }

    void setEventCallback(EventCallback callback) { _onEvent = std::move(callback); }
    /// At the end of a clip, and of each of its loops.
    void setCompleteCallback(CompleteCallback callback) { _onComplete = std::move(callback); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    using NamedAttachment = std::pair<const std::string, SkeletonData::Attachment>;

    struct SlotState {
        /// What it shows unless a clip says otherwise; the texts are the data's.
        std::string_view restingName;
        const SkeletonData::Attachment* resting = nullptr;
        std::string_view shownName;
        const SkeletonData::Attachment* shown = nullptr;
    };

    const Clip* findClip(std::string_view name) const { return _data ? _data->findClip(name) : nullptr; }
    const NamedAttachment* findAttachment(std::size_t slot, std::string_view name) const;
    void rest(std::size_t slot, std::string_view name);
    void pose();
    void applyTrack(const Track& track);
    void drawDebug(Renderer& renderer, const DrawContext& context) const;

    IntrusivePtr<const SkeletonData> _data;
    const SkeletonData::Skin* _skin = nullptr;
    const SkeletonData::Skin* _defaultSkin = nullptr;
    std::map<int, Track> _tracks;
    Track::Mixes _mixes;
    float _timeScale = 1;

    Pose _pose;
    /// From each bone to the node.
    std::vector<Transform> _bones;
    std::vector<SlotState> _slots;
    bool _poseStale = true;
    bool _flippedX = false;
    bool _debugBones = false;
    bool _debugSlots = false;

    EventCallback _onEvent;
    CompleteCallback _onComplete;
};

} // namespace engine
