#pragma once

#include "model/battle/Side.h"
#include "model/resources/Resource.h"
#include "model/rewards/DataReward.h"

namespace zr {
class DataChest;
class DataUnit;
} // namespace zr

// What `BaseController` needs of the screens on the floors above it. The root of each layout implements its role.

class IShopWindow {
public:
    virtual ~IShopWindow() = default;
    virtual void scrollToResource(zr::Resource resource) = 0;
    virtual void scrollToItem(const std::string& prefix) = 0;
    virtual void playAdsVideo(const std::string& placement) = 0;
};

class IChestWindow {
public:
    virtual ~IChestWindow() = default;
    virtual void setRewards(const zr::DataChest* chest, const zr::Rewards& rewards) = 0;
};

class IInvitationDialog {
public:
    virtual ~IInvitationDialog() = default;
    virtual void set(int inviterId) = 0;
};

class IResetSkillsDialog {
public:
    virtual ~IResetSkillsDialog() = default;
    virtual void set(const zr::DataUnit* unit) = 0;
};

class IBattleResultScene {
public:
    virtual ~IBattleResultScene() = default;
    virtual void openBattleResultWindow(const zr::Rewards& rewards, Side defeated) = 0;
};
