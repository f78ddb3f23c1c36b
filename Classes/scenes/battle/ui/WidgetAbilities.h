#pragma once

#include "scenes/battle/BattleLink.h"
#include "toolkit/widgets/Wrappers.h"

class WidgetAbilityItem;

/// The bar of the abilities that the player has brought. Its children "0", "1" and "2" take the filled slots in order.
class WidgetAbilities : public uiLayoutExt, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;
    void unselectAll();

    void onLoaded() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    std::vector<WidgetAbilityItem*> _items;
};
