#pragma once

#include "model/player/ModelUser.h"
#include "model/rewards/RewardKinds.h"

namespace zr {

/// Grants rewards to one player: `initialize`, set the options, let each reward `accept` it, then `get_changes`.
/// The player's systems push their own answers meanwhile. Draws are made on copies, never on the game data.
class RewardAcceptor : public IVisitorDataReward {
public:
    static constexpr const char* TYPE = "RewardAcceptor";

    IntrusivePtr<ModelUser> user;
    /// Where the rewards come from; a chest that is opened at once takes this place.
    const DataChest* chest = nullptr;
    int time = 0;
    /// Both go into every `ResponseResourceSource`.
    std::string source;
    std::string item_type;
    bool apply_multipliers = false;
    bool apply_chest_weight_bonus = false;
    bool use_chest_sequence = false;
    IntrusivePtr<CommandSequence> changes;
    /// What was given, with every draw made.
    Rewards rewards;

    void initialize(ModelUser* receiver, const DataChest* from, int now);
    /// Sets the two texts and all three options, as for anything won by playing.
    void set_earned(std::string from, std::string item);
    void grant(const Rewards& descriptions);
    /// The acceptor's own answers, ending in a `ResponseRewards`.
    IntrusivePtr<CommandSequence> get_changes();

    /// One entry by its weight, with the value 1; none when all weights are 0. A single entry is returned as it is.
    static Weights generate_by_weight(Weights weights);

    void accept(IVisitorDataReward* visitor) { visitor->visit(this); }
    void visit(DataReward*) override {}
    void visit(DataRewardScore* reward) override;
    void visit(DataRewardNoAds* reward) override;
    void visit(DataRewardDoubleScore* reward) override;
    void visit(DataRewardAbility* reward) override;
    void visit(DataRewardChest* reward) override;
    void visit(DataRewardByRating* reward) override;
    void visit(DataRewardUnitCards* reward) override;
    void visit(DataRewardUnitsWithLevel* reward) override;
    void visit(RewardAcceptor*) override {}
    std::string get_type() const override { return TYPE; }

private:
    Weights choose_chest(Weights weights);
};

} // namespace zr
