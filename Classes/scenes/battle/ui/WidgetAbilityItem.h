#pragma once

#include "model/battle/Side.h"
#include "scenes/battle/BattleLink.h"
#include "toolkit/widgets/Wrappers.h"

namespace engine {
class ProgressTimer;
}

namespace zr {
class DataAbility;
}

class WidgetAbilities;
struct AbilityColldown;

/// One ability's button, with its count and cooldown. Once it is selected, the next tap on the field drops the ability.
class WidgetAbilityItem : public uiLayoutExt, public BattleLink {
public:
    void setData(const zr::DataAbility* ability);
    void setWidget(WidgetAbilities* bar) { _bar = bar; }
    void setController(const std::shared_ptr<BattleController>& controller) override;

    void selectAbility();
    /// Changes only the look: the create-unit mode may belong to another button by now.
    void unselectAbility() { showSelected(false); }

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;
    void update(float dt) override;

private:
    int ownedCount() const;
    const AbilityColldown& cooldown() const;
    void showSelected(bool selected);
    bool place(engine::Vec2 point, bool isTap);

    void onAbilityChanged();
    void onAbilityCreated(Side side, const std::string& name);
    void onAbilityReadyToUse(Side side, const std::string& name);
    void runEventIfOwn(const std::string& event, Side side, const std::string& name);

    WidgetAbilities* _bar = nullptr;
    const zr::DataAbility* _ability = nullptr;
    engine::ProgressTimer* _progress = nullptr;
};
