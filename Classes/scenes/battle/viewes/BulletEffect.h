#pragma once

#include "toolkit/nodes/PlainNodes.h"

/// The trail of a shot that hits at once: the node stretches from the muzzle to a random point of the target's area,
/// while its child "skin" keeps its width. It runs "appearance" once both ends are known.
class BulletEffect : public NodeExt_ {
public:
    void setBase(engine::Vec2 point);
    /// `area` is measured from `point`.
    virtual void setTarget(engine::Vec2 point, engine::Rect area);

protected:
    virtual void arrange();

    // (0, 0) until set.
    engine::Vec2 _base;
    engine::Vec2 _target;
};

/// A shot that shows only where it strikes.
class SplashEffect : public BulletEffect {
public:
    void setTarget(engine::Vec2 point, engine::Rect area) override;

private:
    void arrange() override;
};
