#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "toolkit/nodes/NodeExt.h"

/// A skeleton that a layout sets up through properties that begin with "spine". Those given before both its files are
/// known wait for them. A clip's events run the node's event lists of the same name.
class SpineNode : public Extended<engine::SkeletonNode> {
public:
    static constexpr int defaultTrackNumber = 0;

    bool init() override;
    using NodeExt::setProperty;
    bool setProperty(const std::string& keyword, const std::string& value) override;

    /// True once both files have been named, even if they could not be read. They cannot be changed afterwards.
    bool getInitialized() const { return _initialized; }

    void playClip(const std::string& name, bool loop);
    void queueClip(const std::string& name, bool loop, float delay = 0);
    /// "slot:attachment"
    void setSlotAttachment(const std::string& text);
    /// Between every two different clips.
    void setMixTime(float seconds);
    /// "minification,magnification", for the first page of the atlas.
    void setFilter(const std::string& text);
    void setFilter(int minFilter, int magFilter);
    /// Whether `forceSetupPose` follows shortly after any clip completes.
    void setSetupPoseIfNoAnimation(bool enabled);
    void forceSetupPose();

    /// Where "bullet_bone" is, whatever the name: unit files call it "bullet". Zero without that bone.
    engine::Vec2 getBonePosition(const std::string& name);

private:
    void tryInitSpine();
    void applyDeferredProperties();
    void onEvent(const std::string& name) { runEvent(name); }
    void expect(bool found, const char* problem, const std::string& name) const;

    std::string _skeletonFile;
    std::string _atlasFile;
    std::vector<std::pair<std::string, std::string>> _deferred;
    bool _initialized = false;
};
