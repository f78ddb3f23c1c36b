/*
 * Keeps both sides' figures in receiver-first order, so that each client can speak of "self": what
 * the sender stores with set_self_energy(30) goes to index 1, and the receiver reads it there with
 * get_opponent_energy().
 */
#include "model/battle/CommandSync.h"

#include "model/framework/Containers.h"

namespace zr {

namespace {

constexpr int kReceiver = 0;
constexpr int kSender = 1;

} // namespace

// Appends two zeros to each list, so it is to be called once per command. Without it the lists are
// empty and at() in the setters throws.
void CommandSync::init() {
    energy.insert(energy.end(), {0, 0});
    energy_spending.insert(energy_spending.end(), {0, 0});
}

void CommandSync::set_self_energy(int value) {
    energy.at(kSender) = value;
}

void CommandSync::set_opponent_energy(int value) {
    energy.at(kReceiver) = value;
}

void CommandSync::set_self_energy_spending(int value) {
    energy_spending.at(kSender) = value;
}

void CommandSync::set_opponent_energy_spending(int value) {
    energy_spending.at(kReceiver) = value;
}

int CommandSync::get_self_energy() const {
    return entry_or(energy, kReceiver);
}

int CommandSync::get_opponent_energy() const {
    return entry_or(energy, kSender);
}

int CommandSync::get_self_energy_spending() const {
    return entry_or(energy_spending, kReceiver);
}

int CommandSync::get_opponent_energy_spending() const {
    return entry_or(energy_spending, kSender);
}

} // namespace zr
