#pragma once

#include "app/client/WindowRoles.h"
#include "model/rewards/IVisitorDataReward.h"
#include "toolkit/nodes/LayerExt.h"

#include <deque>

class SpineNode;

namespace engine {
class Text;
}

/// Opens a chest and shows its rewards one by one. A tap cuts a running reveal short, or else goes on to the next.
class ChestOpeningLayer final : public LayerExt, public IChestWindow, private zr::IVisitorDataReward {
public:
    bool init() override;
    void onLoaded() override;
    void update(float dt) override { _elapsed += dt; }
    Callback get_callback_by_description(const std::string& description) override;

    void setRewards(const zr::DataChest* chest, const zr::Rewards& rewards) override;
    void next();

    using LayerExt::visit;

private:
    void showNextReward();
    void stopAnimation();
    void show(const std::string& name, const std::string& count);
    void showPicture(const std::string& recordName);

    void visit(zr::DataRewardScore* reward) override;
    void visit(zr::DataRewardChest* reward) override;
    void visit(zr::DataRewardAbility* reward) override;
    void visit(zr::DataRewardUnitCards* reward) override;
    // No chest holds these kinds.
    void visit(zr::DataReward*) override {}
    void visit(zr::DataRewardNoAds*) override {}
    void visit(zr::DataRewardDoubleScore*) override {}
    void visit(zr::DataRewardByRating*) override {}
    void visit(zr::DataRewardUnitsWithLevel*) override {}
    void visit(zr::RewardAcceptor*) override {}

    SpineNode* _chest = nullptr;
    engine::Text* _name = nullptr;
    engine::Text* _count = nullptr;
    std::deque<IntrusivePtr<zr::DataReward>> _remaining;
    /// Seconds since the reveal began.
    float _elapsed = 0;
    bool _isFirstReveal = true;
    bool _isNewHero = false;
};
