#pragma once

#include "base/Vec2.h"
#include "scenes/battle/components/UnitComponent.h"

#include <optional>

class SpineNode;

/// Turns a unit's events into what its picture does. Pictures face left, and every clip plays on track 0.
class ComponentAnimationController : public UnitComponent {
public:
    /// From now on the picture keeps whatever it is playing.
    void lock() { _locked = true; }
    /// Plays the death of a unit that lives on, so that later events still change the picture.
    void showDeath() { runDeath(); }
    /// The first visible skeleton, if any.
    SpineNode* getCurrentSkinNode() const;

    void dispatch(const ComponentEvent& event) override;

protected:
    virtual void runIdle() = 0;
    virtual void runMove() = 0;
    virtual void runDeath() = 0;
    virtual void changeMoveDestination() = 0;
    /// Called when an attack is prepared, and again at its shot.
    virtual void runShoot(bool prepare, std::string_view customAnimationName) = 0;

    /// The unit's skeleton of that name, which from now on slows down when the unit is frozen.
    SpineNode* addSpineNode(const std::string& name);
    const std::vector<SpineNode*>& spineNodes() const { return _spineNodes; }
    /// From the unit to its next way point, if it has one.
    std::optional<engine::Vec2> towardsGoal() const;
    /// Normalised.
    std::optional<engine::Vec2> towardsTarget() const;

    static void loop(SpineNode* skin, std::string_view clip);
    static void playOnce(SpineNode* skin, std::string_view clip);

private:
    void setTimeScale(float scale);

    bool _dead = false;
    bool _locked = false;
    std::vector<SpineNode*> _spineNodes;
};
