/*
 * Packs the master's view of the battle into a realtime table and lays a received table over this
 * client's own model. The writer names things from its own side, so the reader swaps them: what
 * was sent as the sender's energy becomes the opponent's here. Amounts are squeezed and ids
 * bit-cast into sixteen bits on the way out, and findUnit() turns an id back before it asks the
 * model.
 */
#include "scenes/battle/controllers/StateTable.h"

#include "core/runtime/Numbers.h"
#include "scenes/battle/BattleModel.h"
#include "scenes/battle/components/ComponentAttack.h"
#include "scenes/battle/viewes/Unit.h"

namespace {

constexpr const char* kTime = "area_time";
// As the sender sees them.
constexpr const char* kPlayerEnergy = "ep";
constexpr const char* kOpponentEnergy = "eo";
constexpr const char* kOpponentSpending = "eso";
constexpr const char* kHealths = "healths";
constexpr const char* kTargets = "targets";

/// A health further off than this is corrected by halves, so that a bar does not jump.
constexpr float kHealthSnap = 10;

// Saturates instead of wrapping: 40000 is sent as 32767, where a plain cast would give -25536.
std::int16_t packAmount(int amount) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(amount, Limits::min(), Limits::max()));
}

// Neutral ids begin at 30001 and may pass 32767, so ids use all sixteen bits.
std::int16_t packId(int id) {
    // Id 40000 travels as -25536, and the unsigned cast in findUnit() makes it 40000 again. An id
    // above 65535 would lose its upper bits.
    return static_cast<std::int16_t>(id);
}

IntrusivePtr<Unit> findUnit(const BattleModel& model, std::int16_t packedId) {
    return model.getUnit(static_cast<std::uint16_t>(packedId));
}

void applyEnergy(BattleModel& model, const realtime::Table& table) {
    // The master may also have charged more than this client did: each prices a free squad by the units that it sees.
    const int notChargedYet = std::max(model.getEnergySpending(Side::player) - table.getShort(kOpponentSpending), 0);
    // If this client has spent 12 and the master has counted 9, the other 3 are still to be
    // charged, so a received 7 becomes 4. Without that the bar would jump up until the master
    // catches up.
    model.setEnergy(Side::player, table.getShort(kOpponentEnergy) - notChargedYet);
    model.setEnergy(Side::opponent, table.getShort(kPlayerEnergy));
}

void applyHealths(const BattleModel& model, const realtime::Table& healths) {
    for (const auto& [id, received] : healths.shortPairs()) {
        const auto unit = findUnit(model, id);
        if (!unit || !unit->getComponentHealth())
            continue;
        ComponentHealth& health = *unit->getComponentHealth();
        const float own = health.getCurrentHealth();
        // With 100 here and 60 received, the health goes to 80, then 70 if 60 comes again, and
        // then to 60, since a gap of exactly 10 is no longer halved.
        health.setCurrentHealth(std::abs(received - own) > kHealthSnap ? (received + own) / 2 : received);
    }
}

void applyTargets(const BattleModel& model, const realtime::Table& targets) {
    for (const auto& [id, targetId] : targets.shortPairs()) {
        const auto unit = findUnit(model, id);
        const auto target = findUnit(model, targetId);
        // A unit that the table does not list, or whose target cannot be found here, keeps the
        // target that it has; nothing in the table clears one.
        if (unit && unit->getComponentAttack() && target && target->getComponentTargetable())
            unit->getComponentAttack()->setTarget({target->getComponentTargetable(), target.get()});
    }
}

} // namespace

realtime::Table writeStateTable(const BattleModel& model) {
    realtime::Table healths;
    realtime::Table targets;
    for (const auto& unit : model._units.items) {
        const std::int16_t id = packId(unit->getID());
        // A unit with no health left is not listed, so the receiver keeps its own value for it.
        if (unit->hasHealthLeft())
            healths.setShort(id, packAmount(truncateToInt(unit->getComponentHealth()->getCurrentHealth())));
        if (const Unit* target = unit->getComponentAttack() ? unit->getComponentAttack()->getTargetUnit() : nullptr)
            targets.setShort(id, packId(target->getID()));
    }
    realtime::Table table;
    table.setFloat(kTime, model.getTime());
    table.setShort(kPlayerEnergy, packAmount(model.getEnergy(Side::player)));
    table.setShort(kOpponentEnergy, packAmount(model.getEnergy(Side::opponent)));
    table.setShort(kOpponentSpending, packAmount(model.getEnergySpending(Side::opponent)));
    table.setTable(kHealths, std::move(healths));
    table.setTable(kTargets, std::move(targets));
    return table;
}

void applyStateTable(BattleModel& model, const realtime::Table& table) {
    const float time = table.getFloat(kTime);
    // A NaN or infinite clock starts the timer from 0 and so does not spread into it.
    model._battleTimer.reset(std::isfinite(time) ? time : 0);
    applyEnergy(model, table);
    applyHealths(model, table.getTable(kHealths));
    applyTargets(model, table.getTable(kTargets));
}
