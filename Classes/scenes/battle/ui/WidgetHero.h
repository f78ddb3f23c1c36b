#pragma once

#include "scenes/battle/BattleLink.h"
#include "scenes/battle/HeroInfo.h"
#include "toolkit/nodes/PlainNodes.h"

#include <array>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

class Button;

/// The player's hero: its health or the wait for its return, its two skills, and the buttons that select it, take it
/// off the field and land it again.
class WidgetHero : public NodeExt_, public BattleLink {
public:
    enum class State { alive, death, ressurect };

    bool init() override;
    void setController(const std::shared_ptr<BattleController>& controller) override;

    State getState() const { return _state; }
    /// Null while the hero is off the field, and in a battle without heroes.
    Unit* getHero() const;

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
    void update(float dt) override;

private:
    struct SkillInfo {
        void show(HeroInfo::SkillState state, const HeroInfo::Skill& skill) const;

        engine::ProgressTimer* progress_inactive;
        engine::ProgressTimer* progress_active;
        engine::Node* closed;
        engine::Node* inactive;
        engine::Sprite* icon;
        Button* button;
    };

    const HeroInfo* findHeroInfo() const;

    void showSkills();
    void updateSkillStatus();
    void changeState(State state);
    void updateHeroState();
    void updateHeroState_updateVisual();
    void updateHeroState_onHeroDeath(const HeroInfo& info);
    void updateHeroState_onHeroAlive(const HeroInfo& info);

    void onAddUnit(Unit* unit);
    void onHeroAlive(Unit* unit);
    void onHeroDeath(Unit* unit);
    void onSkillActivated() { updateSkillStatus(); }

    void selectHero();
    void runSkill(int index);
    void takeHero();
    void switchRessurectHeroMode();
    bool land(engine::Vec2 point, bool isTap);

    std::array<SkillInfo, 2> _skills{};
    /// By state.
    std::array<engine::Node*, 3> _nodeState{};
    engine::ProgressTimer* _heroHealthProgress = nullptr;
    engine::ProgressTimer* _heroDeathProgress = nullptr;
    Button* _buttonTake = nullptr;
    engine::ProgressTimer* _buttonTakeProgress = nullptr;
    engine::Node* _landingOn = nullptr;
    engine::Node* _landingOff = nullptr;
    Subscriptions _whileOnField;
    State _state = State::alive;
    /// The next tap on the field lands the hero.
    bool _resurrectionMode = false;
};
