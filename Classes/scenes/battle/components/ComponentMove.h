#pragma once

#include "base/Vec2.h"
#include "core/runtime/Observer.h"
#include "scenes/battle/components/UnitComponent.h"

/// Walks the unit along way points at its velocity.
class ComponentMove : public UnitComponent {
public:
    Observer<void(ComponentMove*, const engine::Vec2&)> observerPositionChanged;

    /// The first point is where the unit stands, and is dropped.
    void setPath(std::span<const engine::Vec2> path);
    /// The way points still to reach.
    const std::vector<engine::Vec2>& getPath() const { return _path; }
    /// The next way point; (0, 0) without one.
    engine::Vec2 getGoalPoint() const { return _path.empty() ? engine::Vec2() : _path.front(); }

    void onInit() override;
    void update(float dt) override;
    void dispatch(const ComponentEvent& event) override;

private:
    void advance(float step);

    float _velocity = 200;
    bool _moving = false;
    std::vector<engine::Vec2> _path;
};
