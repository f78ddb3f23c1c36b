#pragma once

#include "model/battle/Command.h"
#include "model/battle/IVisitorGameplayCommand.h"

namespace zr {

/// The master's clock, energies and healths.
class CommandSync : public GameplayCommand {
public:
    int area_timer = 0;
    /// Both lists hold the receiver's figure, then the sender's.
    std::vector<int> energy;
    std::vector<int> energy_spending;
    std::map<int, float> healths;

    /// Must come before the setters, which speak for the sender.
    void init();
    void set_self_energy(int value);
    void set_opponent_energy(int value);
    void set_self_energy_spending(int value);
    void set_opponent_energy_spending(int value);

    /// The getters speak for the receiver; a missing entry reads as 0.
    int get_self_energy() const;
    int get_opponent_energy() const;
    int get_self_energy_spending() const;
    int get_opponent_energy_spending() const;

    void accept(IVisitorGameplayCommand* visitor) override { visitor->visit(this); }

    ZR_CLASS(CommandSync, GameplayCommand, area_timer, energy, energy_spending, healths);
};

} // namespace zr
