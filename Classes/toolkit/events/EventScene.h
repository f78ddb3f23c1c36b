#pragma once

#include "engine/scene/Scene.h"
#include "toolkit/events/EventBase.h"

/// Pushes, replaces or pops a scene.
class EventScene final : public EventBase {
public:
    /// Makes a scene from its name. Until somebody sets it, only "pop" does anything.
    static inline std::function<IntrusivePtr<engine::Scene>(const std::string& name)> GetScene;

    void execute(NodeExt* context) override;
    void setParam(const std::string& name, const std::string& value) override;

private:
    std::string _action;
    std::string _sceneName;
};
