#pragma once

#include "app/client/IRewardedVideoListener.h"
#include "app/client/ModalSpinner.h"
#include "core/runtime/Subscriptions.h"
#include "model/battle/Side.h"
#include "model/rewards/DataReward.h"
#include "model/rewards/IVisitorDataReward.h"
#include "toolkit/nodes/LayerExt.h"

/// The window at the end of a battle: who won, the ratings, the rewards, and the offer to double the gold for a video.
/// Closing it leaves for the title scene.
class BattleResultLayer : public LayerExt, public zr::IVisitorDataReward, public IRewardedVideoListener {
public:
    bool init() override;

    /// They must be drawn already, and of the currencies only gold may be among them.
    void setRewards(const zr::Rewards& rewards);
    void setDefeatSide(Side side) { _defeated = side; }
    void setAreaIndex(int index) { _areaIndex = index; }
    void showPlayerInfo(Side side, int rating, int change);
    void showDoubleReward(bool offered);

    Callback get_callback_by_description(const std::string& description) override;
    void disappearance(bool forced) override;

    void onVideoStart() override { _spinner.show(*this); }
    void onVideoFinished() override { _spinner.hide(); }
    void reward() override;

    using LayerExt::visit;
    void visit(zr::DataRewardScore* ctx) override;
    void visit(zr::DataRewardChest* ctx) override;
    void visit(zr::DataRewardAbility* ctx) override;
    // The window has no place for these.
    void visit(zr::DataReward*) override {}
    void visit(zr::DataRewardNoAds*) override {}
    void visit(zr::DataRewardDoubleScore*) override {}
    void visit(zr::DataRewardByRating*) override {}
    void visit(zr::DataRewardUnitCards*) override {}
    void visit(zr::DataRewardUnitsWithLevel*) override {}
    void visit(zr::RewardAcceptor*) override {}

private:
    void showReward(const std::string& name, const std::string& count, const std::string& icon);
    void askForVideo();
    void addFriend();
    void onGotDoubleRewardResponse(int gold);

    Side _defeated = Side::unknown;
    int _areaIndex = 0;
    int _gold = 0;
    bool _videoRequested = false;
    ModalSpinner _spinner;
    Subscriptions _subscriptions;
};
