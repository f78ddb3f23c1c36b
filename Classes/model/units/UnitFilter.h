/*
 * Lets a technology name the units it reaches, through one question that each filter answers from
 * its own field.
 */
#pragma once

#include "model/framework/Object.h"
#include "model/units/UnitKind.h"

namespace zr {

class DataUnit;

/// Decides whether a technology's upgrade reaches a unit.
class UnitFilter : public Object {
public:
    // The filters below read the unit's fields straight away, so it must not be null.
    virtual bool is_suitable(const DataUnit* unit) const = 0;

    ZR_ABSTRACT_CLASS(UnitFilter, Object);
};

class UnitFilterKind : public UnitFilter {
public:
    UnitKind kind;

    bool is_suitable(const DataUnit* unit) const override;

    ZR_CLASS(UnitFilterKind, UnitFilter, kind);
};

class UnitFilterName : public UnitFilter {
public:
    std::string name;

    bool is_suitable(const DataUnit* unit) const override;

    ZR_CLASS(UnitFilterName, UnitFilter, name);
};

} // namespace zr
