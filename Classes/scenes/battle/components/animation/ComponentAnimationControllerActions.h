#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "scenes/battle/components/ComponentAnimationController.h"

/// Animates a plain node "skin" with the actions that the unit file lists. An action loops only if it says so itself.
class ComponentAnimationControllerActions : public ComponentAnimationController {
public:
    void loadXml(const pugi::xml_node& element) override;
    void onInit() override;

private:
    void runIdle() override;
    void runMove() override;
    void runDeath() override { run(_death); }
    void changeMoveDestination() override;
    void runShoot(bool prepare, std::string_view customAnimationName) override;

    void faceGoal();
    float facingScale() const { return _facesRight ? -1.f : 1.f; }
    void run(const engine::ActionPtr& action);

    engine::Node* _skin = nullptr;
    bool _facesRight = false;
    engine::ActionPtr _move;
    engine::ActionPtr _idle;
    engine::ActionPtr _death;
    engine::ActionPtr _attackShoot;
    /// Unit files may give it, but both attack events play the shot.
    engine::ActionPtr _attackPrepare;
};
