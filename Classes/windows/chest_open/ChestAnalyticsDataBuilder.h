/*
 * Declares a visitor that gathers one list of texts over all its visits. The list is not cleared
 * between them, so each opening needs a builder of its own.
 */
#pragma once

#include "model/rewards/IVisitorDataReward.h"

#include <string>
#include <vector>

/// Turns the rewards that it visits into the short texts of the analytics event "chest_open".
class ChestAnalyticsDataBuilder final : public zr::IVisitorDataReward {
public:
    const std::vector<std::string>& getTexts() const { return _texts; }

    void visit(zr::DataRewardScore* reward) override;
    void visit(zr::DataRewardAbility* reward) override;
    void visit(zr::DataRewardUnitCards* reward) override;
    void visit(zr::DataRewardChest* reward) override;
    void visit(zr::DataRewardDoubleScore* reward) override;
    void visit(zr::DataRewardNoAds*) override { add("no_ads", 1); }
    // Goes past add, so this text has no colon and no amount.
    void visit(zr::DataRewardUnitsWithLevel*) override { _texts.emplace_back("all_heroes"); }
    void visit(zr::DataRewardByRating* reward) override;
    // Kinds without a visit of their own leave no trace in the texts.
    void visit(zr::DataReward*) override {}
    void visit(zr::RewardAcceptor*) override {}

private:
    void add(const std::string& what, int amount);

    std::vector<std::string> _texts;
};
