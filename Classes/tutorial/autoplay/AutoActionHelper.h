#pragma once

#include "base/Vec2.h"
#include "model/tutorial/IVisitorAutoAction.h"

#include <functional>

class BattleScene;
class Unit;

/// Acts in the player's place, while scripted play is on. What cannot be found is passed over without a word.
class AutoActionHelper final : public zr::IVisitorAutoAction {
public:
    /// While it is on, any error ends the process with code 1.
    static void setActive(bool active);
    static bool isActive() { return _active; }
    /// Ends the process, saying why on standard error.
    static void fail(const std::string& reason, int exitCode = 1);

    void apply(zr::AutoAction& action);

private:
    /// Once, unless the running scene has gone by then.
    static void run(float delay, std::function<void()> callback);
    static BattleScene* getBattleScene();
    static Unit* getUnit(const std::string& name, const std::string& side);

    // Real touches, at points of the screen.
    static void simulateClick(float x, float y, float delay);
    /// The finger rests for `holdSeconds` and travels for `travelSeconds`.
    static void simulateTouchDrag(engine::Vec2 from, engine::Vec2 to, float holdSeconds, float travelSeconds);

    void visit(zr::AutoAction* /*action*/) override {}
    void visit(zr::AutoActionExitApp* action) override;
    void visit(zr::AutoActionPressButton* action) override;
    void visit(zr::AutoActionCloseWindow* action) override;
    void visit(zr::AutoActionClickUnit* action) override;
    void visit(zr::AutoActionMoveSquad* action) override;
    void visit(zr::AutoActionClick* action) override;
    void visit(zr::AutoActionDoubleClick* action) override;
    void visit(zr::AutoActionTouchDrag* action) override;
    void visit(zr::AutoActionCheatAddResource* action) override;
    void visit(zr::AutoActionCheatAddAbility* action) override;
    void visit(zr::AutoActionRunBattle* action) override;
    void visit(zr::AutoActionFinishBattle* action) override;
    void visit(zr::AutoActionCreateAbilities* action) override;
    void visit(zr::AutoActionSelectAbility* action) override;
    void visit(zr::AutoActionRecruiteUnit* action) override;
    void visit(zr::AutoActionBuildUnit* action) override;

    static inline bool _active = false;
    static inline int _runCount = 0;
};
