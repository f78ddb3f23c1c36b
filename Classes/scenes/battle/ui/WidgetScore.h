/*
 * Keeps two texts and an optional bar in step with the player's side of the battle model; onLoaded
 * has to find them before onEnter or an observer writes to them.
 */
#pragma once

#include "model/battle/Side.h"
#include "scenes/battle/BattleLink.h"
#include "toolkit/nodes/PlainNodes.h"

namespace engine {
class Text;
}

/// The player's energy and leadership.
class WidgetScore : public NodeExt_, public BattleLink {
public:
    void setController(const std::shared_ptr<BattleController>& controller) override;

    void onLoaded() override;
    void onEnter() override;
    Callback get_callback_by_description(const std::string& description) override;

private:
    // Takes the new amount itself, not the difference from the old one.
    void onchangeEnergy(Side side, float energy);
    void onChangeLeadership(Side side, int total);
    void onSquadsChanged();

    // Found in onLoaded and null before that.
    engine::Text* _energy = nullptr;
    engine::Text* _leadership = nullptr;
    /// May be absent.
    engine::Node* _energyBar = nullptr;
};
