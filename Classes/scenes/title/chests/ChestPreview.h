#pragma once

#include "model/rewards/IVisitorDataReward.h"

#include <map>

namespace zr {
class DataChest;
}

/// What a chest may give, as the amounts to show on its lines: one for each currency, "ability" and "cards".
class ChestPreview final : private zr::IVisitorDataReward {
public:
    explicit ChestPreview(const zr::DataChest& chest);

    /// "3" or "3-5", by the name of the line.
    std::map<std::string, std::string> amounts;

private:
    void visit(zr::DataRewardScore* reward) override;
    void visit(zr::DataRewardAbility* reward) override;
    void visit(zr::DataRewardUnitCards* reward) override;
    // The other kinds have no line.
    void visit(zr::DataReward*) override {}
    void visit(zr::DataRewardNoAds*) override {}
    void visit(zr::DataRewardDoubleScore*) override {}
    void visit(zr::DataRewardChest*) override {}
    void visit(zr::DataRewardByRating*) override {}
    void visit(zr::DataRewardUnitsWithLevel*) override {}
    void visit(zr::RewardAcceptor*) override {}

    int _fewestAbilities = 0;
    int _mostAbilities = 0;
};
