#pragma once

#include "scenes/battle/components/animation/DirectionalAnimation.h"

/// One skeleton, never mirrored, with an idle and an attack clip for each of eight directions. It suits turrets.
class ComponentAnimationControllerSpine8Dir : public DirectionalAnimation {
public:
    /// The word that ends the names of the clips for a normalised `aim`.
    static std::string_view selectDirection(engine::Vec2 aim);

    void loadXml(const pugi::xml_node& element) override;
    void onInit() override { _skin = addSpineNode("skin"); }

private:
    void runIdle() override;
    void runMove() override;
    void runDeath() override;
    void runAttack(std::string_view customAnimationName) override;
    std::string directed(std::string_view clip) const;

    SpineNode* _skin = nullptr;
    std::string_view _direction = "left";
    bool _useDeathOnEveryDirection = false;
};
