#pragma once

#include "realtime/Table.h"

class BattleModel;

// What the master tells the other client four times a second: its clock, the energies, and each unit's health and
// target.

realtime::Table writeStateTable(const BattleModel& model);

/// Units that this client does not have are skipped.
void applyStateTable(BattleModel& model, const realtime::Table& table);
