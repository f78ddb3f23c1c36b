#pragma once

#include "core/runtime/Singlton.h"
#include "model/battle/Side.h"
#include "model/technologies/UpgradedTechnologyParameter.h"
#include "model/units/UnitKind.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace zr {
class DataUnit;
class ModelUser;
} // namespace zr

/// Every number of every unit for each side, after the owner's technologies and the unit's passive skill. It is built
/// before each battle. Asking for what it does not hold throws std::out_of_range.
class UnitParametersCache : public Singlton<UnitParametersCache> {
public:
    using Parameter = zr::UpgradedTechnologyParameter;
    using DamageMultipliers = std::map<zr::UnitKind, float>;

    /// Neutral units get the player's upgrades.
    void buildCache();

    float get(Side side, const zr::DataUnit* unit, Parameter parameter) const;
    float get(Side side, Parameter parameter) const;
    /// How hard the unit hits each kind of target.
    const DamageMultipliers& getDamageMultiplier(Side side, const zr::DataUnit* unit) const;

    void set(Side side, const zr::DataUnit* unit, Parameter parameter, float value);
    void set(Side side, Parameter parameter, float value);

private:
    using Values = std::array<std::optional<float>, Parameter::max>;

    struct UnitEntry {
        Values values;
        DamageMultipliers multipliers;
    };

    struct SideEntry {
        std::unordered_map<const zr::DataUnit*, UnitEntry> units;
        Values values;
    };

    void addUnit(Side side, const zr::ModelUser& owner, const zr::DataUnit& unit);

    /// Player, opponent, neutral.
    std::array<SideEntry, 3> _sides;
};
