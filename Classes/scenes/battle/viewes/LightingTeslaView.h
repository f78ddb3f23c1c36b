#pragma once

#include "toolkit/nodes/PlainNodes.h"

/// A bolt of lightning that stays stretched between two nodes of the world. Its layout's "run" event removes it.
class LightingTeslaView : public SpriteExt {
public:
    void setBase(IntrusivePtr<engine::Node> node, engine::Vec2 offset) { _base = {std::move(node), offset}; }
    void setTarget(IntrusivePtr<engine::Node> node, engine::Vec2 offset) { _target = {std::move(node), offset}; }
    void stretch();

    bool init() override;
    void update(float /*dt*/) override { stretch(); }

private:
    struct End {
        engine::Vec2 point() const { return node->getPosition() + offset; }

        IntrusivePtr<engine::Node> node;
        engine::Vec2 offset;
    };

    End _base;
    End _target;
};
