#pragma once

#include "core/runtime/Subscriptions.h"
#include "toolkit/nodes/LayerExt.h"

namespace zr {
class DataUnit;
class ModelUnit;
} // namespace zr

/// The window in which heroes are chosen, raised in level and trained. Training changes the client's card at once, but
/// the server hears of it only when the window closes.
class HeroRoomLayer final : public LayerExt {
public:
    bool init() override;
    void onLoaded() override;
    void disappearance(bool forced) override;
    Callback get_callback_by_description(const std::string& description) override;

    void showHeroState(const zr::DataUnit* hero);
    void showSkillInfo(int index);
    void addSkill(const zr::DataUnit* hero, int index);

private:
    void buildHeroesMenu();
    void showMenu(const zr::ModelUnit& card);
    void showSkill(const zr::ModelUnit& card, int index);
    void showUpgrade(const zr::ModelUnit& card);
    void showStats(const zr::DataUnit* hero);

    void onHeroChanged(const zr::DataUnit* hero);
    void localResetSkills(const zr::DataUnit* hero);
    void restoreTraining(const zr::DataUnit* hero);
    void requestChangeHeroesSkills();

    engine::Node* _center = nullptr;
    const zr::DataUnit* _shownHero = nullptr;
    int _shownLevel = 0;
    /// The skill levels that the server does not know yet.
    std::map<const zr::DataUnit*, std::vector<int>> _training;
    Subscriptions _subscriptions;
};
